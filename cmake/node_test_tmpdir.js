// Every test run under node gets a temporary folder of its own: getpid() answers the same number in every
// wasm process, so the names tests make from it would collide between runs side by side.
Module['preRun'] = (Module['preRun'] || []).concat(() => {
  const fs = require('fs');
  const dir = fs.mkdtempSync(require('path').join(require('os').tmpdir(), 'pompom-wasm-'));
  ENV['TMPDIR'] = dir;
  process.on('exit', () => fs.rmSync(dir, { recursive: true, force: true }));
});
