// Only one tab plays the save: each keeps the progress in its memory and writes it all at every save, so two would
// take back each other's progress. The tab that plays holds a lock, and a tab that takes it over stops the other.

import { showElsewhere } from './covers.js';

const lockName = 'trunvale';
// Set by a tab that is reloaded in order to play here, and so takes the lock without asking again.
const playHere = 'trunvale.playHere';

function wantsToPlayHere() {
  try {
    const wanted = sessionStorage.getItem(playHere) !== null;
    sessionStorage.removeItem(playHere);
    return wanted;
  } catch {
    return false;
  }
}

/** Reloads the page to play it here, with the progress that the other tab kept. */
function playHereAgain() {
  try {
    sessionStorage.setItem(playHere, '');
  } catch {
    // The page will ask once more.
  }
  location.reload();
}

/** Resolves once this tab may play. `onTaken` hears that another tab has taken the game over. */
export function playAlone(onTaken) {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((mayPlay) => {
    const hold = (lock) => {
      if (!lock) {
        showElsewhere('elsewhere', () => ask({ steal: true }));
        return null;
      }
      showElsewhere(null);
      mayPlay();
      // Held for as long as the tab is open.
      return new Promise(() => {});
    };
    const ask = (options) => navigator.locks.request(lockName, options, hold).catch((error) => {
      // Without a lock to be had, the tab plays as if it were alone.
      if (error.name !== 'AbortError') return mayPlay();
      onTaken();
      showElsewhere('taken', playHereAgain);
    });
    ask(wantsToPlayHere() ? { steal: true } : { ifAvailable: true });
  });
}
