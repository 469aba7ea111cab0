// Only one tab plays the save: each keeps the progress in its memory and writes it all at every save, so two would
// take back each other's progress. The tab that plays holds a lock, and a tab that takes it over stops the other.
//
// Where the browser has no locks, as on an address that is not a secure context, the tabs tell each other on a channel
// when they begin to play, and the one that began last plays. On that channel the tab that plays also answers a tab
// that waits, which takes the game once nobody has answered for a while: a tab that closes says nothing, and its lock
// may outlast it.

import { showElsewhere } from './covers.js';

/**
 * A browser that keeps nothing for the site, as Firefox does where its cookies are blocked, refuses it a channel too.
 * The tab then hears nobody, and plays.
 */
function openChannel() {
  try {
    return new BroadcastChannel('trunvale');
  } catch (error) {
    console.warn(`The tabs of the game cannot tell each other which one plays: ${error}`);
    return Object.assign(new EventTarget(), { postMessage: () => {} });
  }
}

const lockName = 'trunvale';
// Set by a tab that is reloaded in order to play here, and so takes the game without asking again.
const playHere = 'trunvale.playHere';
const channel = openChannel();
const claims = !navigator.locks;
// Long enough for the longest frames of a slow phone, as the one that builds a race.
const answerWithin = 500;
// How often a tab that waits asks whether the other still plays, and for how long it hears nothing before it takes the
// game: a tab that plays may be busy for a moment, but not for seconds.
const askEvery = 1000;
const silence = 3000;

/** While this tab plays: when it began, and a number to tell apart two tabs that began at once. */
let playing = null;
let loseGame = () => {};

const isNewer = (claim, than) => claim.since > than.since || (claim.since === than.since && claim.tab > than.tab);

channel.addEventListener('message', ({ data }) => {
  if (!playing) return;
  if (data === 'ask') return channel.postMessage(playing);
  // With locks, the lock alone says who plays.
  if (!claims) return;
  if (isNewer(data, playing)) loseGame();
  else channel.postMessage(playing);
});

// A tab that the browser froze in the background may have missed the claim of the tab that took its place.
document.addEventListener('visibilitychange', () => {
  if (claims && playing && !document.hidden) channel.postMessage(playing);
});

/** Whether another tab answers, within a moment, that it plays. */
function anotherPlays() {
  return new Promise((answered) => {
    const hear = ({ data }) => data !== 'ask' && end(true);
    const end = (plays) => {
      clearTimeout(timer);
      channel.removeEventListener('message', hear);
      answered(plays);
    };
    const timer = setTimeout(() => end(false), answerWithin);
    channel.addEventListener('message', hear);
    channel.postMessage('ask');
  });
}

/** Resolves whether the lock was had, and holds it for as long as the tab is open. */
const lock = (options) => new Promise((had) => {
  navigator.locks.request(lockName, options, (held) => {
    had(Boolean(held));
    return held && new Promise(() => {});
  }).catch((error) => {
    // Without a lock to be had, the tab plays as if it were alone.
    if (error.name === 'AbortError') loseGame();
    else had(true);
  });
});

const guard = claims
  ? { mayTake: async () => !(await anotherPlays()), take: async () => {} }
  : { mayTake: () => lock({ ifAvailable: true }), take: () => lock({ steal: true }) };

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
  return new Promise((mayPlay) => {
    let taking = false;
    const play = () => {
      playing = { since: Date.now(), tab: Math.random() };
      channel.postMessage(playing);
      showElsewhere(null);
      mayPlay();
    };
    const take = async () => {
      if (taking) return;
      taking = true;
      await guard.take();
      play();
    };
    loseGame = () => {
      playing = null;
      onTaken();
      showElsewhere('taken', playHereAgain);
    };

    const wait = async () => {
      if (wantsToPlayHere()) return take();
      if (await guard.mayTake()) return play();
      for (let heard = Date.now(); Date.now() - heard < silence;) {
        if (taking) return;
        showElsewhere('elsewhere', take);
        await new Promise((later) => setTimeout(later, askEvery));
        if (await anotherPlays()) heard = Date.now();
      }
      take();
    };
    wait();
  });
}
