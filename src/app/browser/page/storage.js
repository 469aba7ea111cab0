// The game's progress in the browser's storage: only the save and its last whole copy, both under one key, which the
// browser writes at once and as a whole, so that a tab closed in the middle of a save keeps the old one or the new.

const dataFolder = '/data';
const key = 'trunvale';
const kept = ['myDadesGuardadesManager.dat', 'myDadesGuardadesManager.dat.previous'];

// Null where the browser keeps nothing for this page, or once this tab has no right to write.
let storage = null;

function decode(stored) {
  const files = JSON.parse(stored);
  if (typeof files !== 'object' || files === null || Array.isArray(files)) throw new Error('not a set of files');
  return Object.entries(files).filter(([name]) => kept.includes(name)).map(([name, base64]) => {
    return [name, Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0))];
  });
}

/** What cannot be read at all is kept under a key of its own, where the next save does not write over it. */
function keepAside(stored) {
  let aside = `${key}.unreadable`;
  for (let count = 2; storage.getItem(aside) !== null; ++count) {
    // Kept already, by a launch that ended before its first save.
    if (storage.getItem(aside) === stored) return;
    aside = `${key}.unreadable.${count}`;
  }
  try {
    storage.setItem(aside, stored);
    console.error(`The saved progress could not be read, and is kept aside as ${aside}`);
  } catch (error) {
    storage = null;
    console.error(`The saved progress could not be read, nor kept aside, so it is left as it was: ${error}`);
  }
}

/** Gives false where the browser refuses to keep anything, as a private window or a full disk may. */
export function restoreData(FS) {
  FS.mkdir(dataFolder);
  try {
    // Reading may work where writing does not.
    localStorage.setItem(`${key}.probe`, '');
    localStorage.removeItem(`${key}.probe`);
    storage = localStorage;
  } catch (error) {
    console.error(`The browser keeps no progress for this page: ${error}`);
    return false;
  }
  const stored = storage.getItem(key);
  if (stored === null) return true;
  try {
    for (const [name, bytes] of decode(stored)) FS.writeFile(`${dataFolder}/${name}`, bytes);
  } catch {
    keepAside(stored);
  }
  return true;
}

/** A piece at a time, which is many times quicker than a letter at a time, and the save is written in a frame. */
function base64(bytes) {
  const piece = 0x2000;
  let letters = '';
  for (let at = 0; at < bytes.length; at += piece) {
    letters += String.fromCharCode(...bytes.subarray(at, at + piece));
  }
  return btoa(letters);
}

/** Gives whether the browser kept it. */
export function storeData(FS) {
  if (!storage) return false;
  const files = {};
  for (const name of kept.filter((file) => FS.analyzePath(`${dataFolder}/${file}`).exists)) {
    files[name] = base64(FS.readFile(`${dataFolder}/${name}`));
  }
  try {
    storage.setItem(key, JSON.stringify(files));
    return true;
  } catch (error) {
    console.error(`Could not save to the browser's storage: ${error}`);
    return false;
  }
}

/** For a tab that another one has taken over: its memory is out of date now, and must not reach the storage. */
export function stopStoring() {
  storage = null;
}

/** Asks the browser not to clear the progress when it runs short of room. Some want a touch to ask it in. */
export function askToKeepForGood() {
  addEventListener('pointerup', () => navigator.storage?.persist?.().catch(() => {}), { once: true });
}
