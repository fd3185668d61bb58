// Keeps the page for playing offline, one cache a build. A new build's worker fetches every file of the
// page, checks each against the digest its build wrote below (a file of another build, from a server
// updated meanwhile, fails the install and the old build stays), and only then fills its own cache. It takes
// over once no tab runs the old build any more and deletes the old build's cache; until then the old worker
// serves each tab from the cache of the build the tab was loaded with.
'use strict';

const cachePrefix = 'pompom-page-';
const cacheName = cachePrefix + '@POMPOM_PAGE_VERSION@';
// Each file the page is made of, relative to the worker, with its SHA-256.
const digests = {
@POMPOM_PAGE_DIGESTS@};

function addressOf(name) { return new URL(name, self.registration.scope).href; }

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The file's response, kept in memory, once its content is the build's.
async function fetchChecked(name) {
  // Revalidated, so the browser's HTTP cache never hands over a file of an older build.
  const response = await fetch(addressOf(name), {cache: 'no-cache'});
  if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
  const body = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', body)) !== digests[name]) {
    throw new Error(name + ' on the server belongs to another build');
  }
  const type = response.headers.get('Content-Type');
  return new Response(body, {headers: type ? {'Content-Type': type} : {}});
}

// The cache is filled only once every file arrived whole; a worker whose fill fails never serves, and its
// cache goes at once, so a full disk is not kept fuller.
async function precache() {
  const names = Object.keys(digests);
  const responses = await Promise.all(names.map(fetchChecked));
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(names.map((name, i) => cache.put(addressOf(name), responses[i])));
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

async function deleteOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
                        .map((name) => caches.delete(name)));
}

self.addEventListener('install', (event) => event.waitUntil(precache()));
self.addEventListener('activate', (event) => event.waitUntil(deleteOtherBuilds()));

// The page's own files come from this build's cache (the address's query, e.g. ?scene=, ignored); anything
// else, or a file the cache somehow lost, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const name = Object.keys(digests).find((n) => addressOf(n) === url.href);
  if (name === undefined) return;
  event.respondWith(caches.open(cacheName)
                        .then((cache) => cache.match(addressOf(name)))
                        .then((kept) => kept || fetch(request)));
});
