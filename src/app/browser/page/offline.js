// The page as an app that the phone keeps: its service worker holds this version's files for the next launch.

const workers = navigator.serviceWorker;
// A worker that is slow to start must not hold up a first visit for long: the page then downloads by itself.
const longestWait = 3000;

// The worker says so at every file that it has no room for; the page hears it once.
let notKept = false;
let onNotKept = () => {};
workers?.addEventListener('message', ({ data }) => {
  if (data !== 'not kept' || notKept) return;
  notKept = true;
  onNotKept();
});

/** Resolves once the worker serves what the page downloads, or at once where there is none. */
export async function keepOffline() {
  if (!workers) return;
  const registering = workers.register('worker.js').catch((error) => {
    console.warn(`The page cannot be kept for offline play: ${error}`);
    return null;
  });
  // A launch that the worker serves already does not wait for the registration, which asks the network whether the
  // worker has changed: on a slow line that held the logo up by seconds. A new version comes in the background.
  if (workers.controller) return;
  if (!(await registering)) return;
  // On a first visit it takes the page over, so that what the page downloads now also fills its cache.
  await new Promise((taken) => {
    workers.addEventListener('controllerchange', taken, { once: true });
    setTimeout(taken, longestWait);
  });
}

/** Lets the worker bring in the background what the page has not needed yet. */
export function tellStarted() {
  workers?.controller?.postMessage('started');
}

/** Calls `tell` once the worker has said that it has no room to keep this version: the game will not start offline. */
export function whenNotKept(tell) {
  if (notKept) tell();
  else onNotKept = tell;
}
