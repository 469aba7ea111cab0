// A second copy of the game plays ahead of the player in a worker (rehearser.js), from the logo into a first race.
// Chromium compiles each function of the program only as it is first called, a tenth of a second of a slow phone's
// frame for the race's build alone; but it compiles once for every copy of the module, so the copy that calls first
// pays. The worker gets the deliveries as the page does, from one download: each packed body is split in two.
// Where an engine cannot hand a stream to a worker, the page plays alone.

import { mark } from './loading.js';

let worker = null;

/**
 * Starts the worker at once, so that its own scripts do not wait behind the deliveries on a slow line. The rehearsal
 * itself waits for the program.
 */
export function prepareRehearsal() {
  worker = new Worker('rehearser.js', { type: 'module' });
  // Its scenes are marked for whoever measures the page, as the game's are.
  worker.onmessage = ({ data: { scene, failed } }) => {
    if (scene) return mark(`rehearsed ${scene}`);
    if (failed) console.debug(`The rehearsal stopped: ${failed}`);
    mark('rehearsed');
    stopRehearsing();
  };
  worker.onerror = stopRehearsing;
}

/** Starts the rehearsal with the program's `module` and `script`, and a copy of the first delivery's packed body. */
export function rehearse(module, script, deliveries, firstPacked) {
  if (!worker) return firstPacked.cancel();
  try {
    worker.postMessage({ module, script, deliveries, firstPacked }, [firstPacked]);
  } catch {
    firstPacked.cancel();
    stopRehearsing();
  }
}

/** The packed body of a later delivery, which the rehearsal, while it runs, gets a copy of. */
export function share(index, packed) {
  if (!worker) return packed;
  const [kept, copy] = packed.tee();
  try {
    worker.postMessage({ index, packed: copy }, [copy]);
  } catch {
    copy.cancel();
    stopRehearsing();
  }
  return kept;
}

/** Once the player has got as far, a rehearsal is of no more use, and gives back its memory. */
export function stopRehearsing() {
  worker?.terminate();
  worker = null;
}
