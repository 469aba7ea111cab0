// Keeps one version of the page, so that it starts without the network, and readies the next version beside it.
// The build heads this file with `version` and `files`, the SHA-256 of each file of the version by its path.
//
// A version is served from its own cache only, and a page that it serves never gets a file of another version: a new
// worker downloads its whole version, checking every file, before it can take over, which it does at the next launch,
// once no page of the old one is open. A download that fails or brings a wrong file leaves the old one as it was.

const cacheName = `trunvale-${version}`;
const scope = self.registration.scope;
// Files on their way into the cache, so that the page and the worker never download one twice.
const arriving = new Map();

const urlOf = (path) => new URL(path, scope).href;

async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** Gives a downloaded file to be kept if it is whole and of this version, and rejects otherwise. */
async function check(path, response) {
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  const bytes = await response.arrayBuffer();
  if ((await hashOf(bytes)) !== files[path]) throw new Error(`${path} is not of this version`);
  return new Response(bytes, response);
}

/**
 * Where the browser has no room for the version, as on a phone with a nearly full disk, the pages play what the network
 * brings, and are told that the game will not start without it. Nothing more is brought for the cache.
 */
let full = false;

async function put(cache, path, checked) {
  try {
    await cache.put(urlOf(path), checked);
  } catch (error) {
    full = true;
    for (const page of await self.clients.matchAll()) page.postMessage('not kept');
    throw error;
  }
}

async function keep(cache, path, response) {
  await put(cache, path, await check(path, response));
}

function track(path, kept) {
  arriving.set(path, kept);
  kept.catch(() => {}).finally(() => arriving.delete(path));
  return kept;
}

async function download(cache, path) {
  try {
    // What the page has just downloaded by itself may still be in the browser's own cache, which may also hold
    // another version.
    await keep(cache, path, await fetch(urlOf(path), { cache: 'force-cache' }));
  } catch {
    await keep(cache, path, await fetch(urlOf(path), { cache: 'reload' }));
  }
}

/** Brings every file of the version that the cache lacks. */
async function fill() {
  const cache = await caches.open(cacheName);
  const missing = async (path) => !(await cache.match(urlOf(path)));
  await Promise.all(Object.keys(files).map(async (path) => {
    if (await missing(path)) await (arriving.get(path) ?? track(path, download(cache, path)));
  }));
}

/** From the cache; on a first visit from the network, handing the page the file as it comes, and keeping it. */
async function serve(path) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(urlOf(path));
  if (kept) return kept;
  if (arriving.has(path)) {
    await arriving.get(path).catch(() => {});
    return (await cache.match(urlOf(path))) ?? fetch(urlOf(path), { cache: 'no-cache' });
  }
  const response = await fetch(urlOf(path), { cache: 'no-cache' });
  if (!response.ok || !response.body) return response;
  const [toPage, toCache] = response.body.tee();
  const checking = check(path, new Response(toCache, response));
  track(path, checking.then((checked) => put(cache, path, checked)));
  // The page's download fails, rather than ends, if the file was not this version's; but not if it cannot be kept.
  const checked = new TransformStream({ flush: () => checking });
  return new Response(toPage.pipeThrough(checked), response);
}

self.addEventListener('install', (event) => {
  // On a first visit there is nothing to wait for: the worker takes the page over at once, and what the page
  // downloads fills the cache. A new version has to be whole before it may be used.
  event.waitUntil(self.registration.active ? fill() : self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('trunvale-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page has started: what it did not need yet is brought in the background.
self.addEventListener('message', (event) => {
  if (event.data === 'started' && !full) event.waitUntil(fill().catch((error) => console.warn(String(error))));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const path = decodeURIComponent(new URL(request.url).pathname.slice(new URL(scope).pathname.length));
  const file = request.mode === 'navigate' && path === '' ? 'index.html' : path;
  if (file in files) event.respondWith(serve(file));
});
