// The page's side of the game, run before main(): the data folder from the browser's storage, the copy
// back after changes and when the page goes away, and the page's address as options. One tab of the page
// keeps the data folder: a second one (its copy would delete and overwrite the first one's files) plays
// without saving, and the game says so (see Module.pompomElsewhere).

// ?scene=NAME opens that scene, ?seed=N seeds the game; nothing else of the address reaches the game.
Module.arguments = Module.arguments || [];
(function () {
  var query = new URLSearchParams(window.location.search);
  var scene = query.get('scene');
  var seed = query.get('seed');
  // One argument each, so a value that starts with "-" is a value, not another option.
  if (scene !== null) Module.arguments.push('--scene=' + scene);
  if (seed !== null) Module.arguments.push('--seed=' + seed);
})();

// True when another tab of this page holds the data folder: this one reads what was saved, never writes.
Module.pompomElsewhere = false;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('pompom-data');
  var load = function () {
    FS.syncfs(true, function (error) {
      if (error) console.error('Saved progress could not be read: ' + error);
      removeRunDependency('pompom-data');
    });
  };
  if (!navigator.locks) {
    console.warn('This browser cannot tell open tabs apart: two tabs of the game may overwrite each other');
    load();
    return;
  }
  // The first tab takes the lock and holds it while it lives; the browser lets go of it when the tab closes.
  navigator.locks.request('pompom-data-folder', {ifAvailable: true}, function (lock) {
    Module.pompomElsewhere = lock === null;
    load();
    return lock === null ? undefined : new Promise(function () {});
  });
});

// One copy at a time; a request made during one runs after it, so the last change always lands.
var pompomSaving = false;
var pompomSaveAgain = false;
Module.pompomSave = function () {
  if (Module.pompomElsewhere) return;
  if (pompomSaving) {
    pompomSaveAgain = true;
    return;
  }
  pompomSaving = true;
  FS.syncfs(false, function (error) {
    pompomSaving = false;
    if (error) console.error('Progress could not be saved: ' + error);
    if (pompomSaveAgain) {
      pompomSaveAgain = false;
      Module.pompomSave();
    }
  });
};
// True while a copy runs or waits.
Module.pompomSaving = function () {
  return pompomSaving || pompomSaveAgain;
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module.calledRun) Module.pompomSave();
});
window.addEventListener('pagehide', function () {
  if (Module.calledRun) Module.pompomSave();
});
