// The game's progress in the browser's storage: the files of the data folder that the game keeps, as one value under
// one key, which a save replaces as a whole. It lives in IndexedDB, whose strict transactions are on disk once they are
// complete: the browser writes localStorage to disk seconds after it has said yes, and a browser killed meanwhile lost
// the save. Where IndexedDB cannot be opened, localStorage still serves.

const dataFolder = '/data';
const key = 'trunvale';
const saveFile = 'myDadesGuardadesManager.dat';
// The save, its last whole copy, and the damaged ones that the game has put aside.
const isKept = (name) => [saveFile, `${saveFile}.previous`].includes(name) || name.startsWith(`${saveFile}.unreadable`);

// Where the saves go: the database, or localStorage in its stead. Null where the browser keeps nothing for this page,
// or once this tab has no right to write.
let database = null;
let storage = null;
// Hears of the first of a run of saves that the database failed to keep.
let onFailure = () => {};
let failing = false;

function decode(stored) {
  const files = JSON.parse(stored);
  if (typeof files !== 'object' || files === null || Array.isArray(files)) throw new Error('not a set of files');
  return Object.entries(files).filter(([name]) => isKept(name)).map(([name, base64]) => {
    return [name, Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0))];
  });
}

/** An IndexedDB request as a promise. */
function settled(request) {
  return new Promise((done, failed) => {
    request.onsuccess = () => done(request.result);
    request.onerror = () => failed(request.error);
  });
}

function completed(transaction) {
  return new Promise((done, failed) => {
    transaction.oncomplete = done;
    transaction.onabort = () => failed(transaction.error ?? new Error('the transaction was aborted'));
  });
}

// Some browsers leave the opening of a database unanswered, at times for good. It takes a moment at most otherwise, and
// the page waits no longer for it than a player would for the logo to go.
const longestOpening = 5000;
const unanswered = Symbol('unanswered');

/** Null where the browser refuses it, as where the site's storage is disabled; `unanswered` where it says nothing. */
async function openDatabase() {
  try {
    const request = indexedDB.open('trunvale', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('progress');
    const silence = new Promise((over) => setTimeout(() => over(unanswered), longestOpening));
    const opened = await Promise.race([settled(request), silence]);
    // Opened after all, it would hold up a later version's change to the database while this tab is open.
    if (opened === unanswered) request.onsuccess = () => request.result.close();
    return opened;
  } catch (error) {
    console.error(`The browser's database cannot be opened: ${error}`);
    return null;
  }
}

/** The same few verbs over a transaction of the database and over localStorage. */
function valuesIn(transaction) {
  const values = transaction.objectStore('progress');
  return {
    get: (name) => settled(values.get(name)),
    put: (name, value) => settled(values.put(value, name)),
    remove: (name) => settled(values.delete(name)),
  };
}

const localValues = {
  get: async (name) => localStorage.getItem(name) ?? undefined,
  put: async (name, value) => localStorage.setItem(name, value),
  remove: async (name) => localStorage.removeItem(name),
};

/**
 * What cannot be read at all is moved under a key of its own, where no save writes over it, as the desktop moves a
 * file that it cannot read. Gives that key.
 */
async function keepAside(values, stored) {
  let aside = `${key}.unreadable`;
  for (let count = 2; (await values.get(aside)) !== undefined; ++count) aside = `${key}.unreadable.${count}`;
  await values.put(aside, stored);
  await values.remove(key);
  return aside;
}

const tellKeptAside = (aside) => console.error(`The saved progress could not be read, and is kept aside as ${aside}`);

/** Writes the files, or gives false where the stored value cannot be read. */
function restoreFiles(FS, stored) {
  if (stored === undefined || stored === null) return true;
  try {
    for (const [name, bytes] of decode(stored)) FS.writeFile(`${dataFolder}/${name}`, bytes);
    return true;
  } catch {
    return false;
  }
}

/**
 * Progress that localStorage holds is newer than the database's, for the page writes there only where it cannot open
 * the database, and takes it away once the database has it.
 */
function fromLocalStorage() {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** Nothing is written where progress that could not be read could not be kept aside either, lest a save write over it. */
function leaveAsItWas(error) {
  stopStoring();
  console.error(`The saved progress could not be read, nor kept aside, so it is left as it was: ${error}`);
}

/** Gives whether what was stored could be read. */
async function restoreFromDatabase(FS) {
  const transaction = database.transaction('progress', 'readwrite', { durability: 'strict' });
  const finished = completed(transaction);
  // Where the reading itself fails, that failure is the one told.
  finished.catch(() => {});
  const values = valuesIn(transaction);
  const older = fromLocalStorage();
  const stored = older ?? (await values.get(key));
  if (older !== null) values.put(key, older).catch(() => {});
  const readable = restoreFiles(FS, stored);
  // The transaction stays open while it has requests to make, and its failure is that of its requests.
  const aside = readable ? null : keepAside(values, stored).catch(() => null);
  try {
    await finished;
    if (older !== null) localStorage.removeItem(key);
    if (aside) tellKeptAside(await aside);
  } catch (error) {
    if (!readable) {
      leaveAsItWas(error);
    } else if (older !== null) {
      // It stays where it was until the database has it, and the saves go there too, for that is read as the newer.
      [database, storage] = [null, localStorage];
      console.error(`The progress could not be moved into the browser's database: ${error}`);
    }
  }
  return readable;
}

/** Where the database cannot be opened. Reading may work where writing does not, and then nothing is kept aside. */
async function restoreFromLocalStorage(FS) {
  const stored = fromLocalStorage();
  const readable = restoreFiles(FS, stored);
  if (!readable && storage) await keepAside(localValues, stored).then(tellKeptAside, leaveAsItWas);
  return readable;
}

function openLocalStorage() {
  try {
    localStorage.setItem(`${key}.probe`, '');
    localStorage.removeItem(`${key}.probe`);
    return localStorage;
  } catch (error) {
    console.error(`The browser keeps no progress for this page: ${error}`);
    return null;
  }
}

/**
 * Gives whether the browser keeps progress, which a private window or a disabled site storage may refuse, and whether
 * what it kept could be read. `failed` hears of a save that the database failed to keep, once, and again only after
 * one has been kept.
 */
export async function restoreData(FS, failed) {
  FS.mkdir(dataFolder);
  onFailure = failed;
  const opened = await openDatabase();
  if (opened === unanswered) {
    // The progress may be in there, and the database may answer at the next launch: nothing is written meanwhile.
    console.error("The browser's database does not answer, so the progress is left as it is");
    return { kept: false, readable: true };
  }
  database = opened;
  if (database) {
    try {
      return { kept: true, readable: await restoreFromDatabase(FS) };
    } catch (error) {
      // The progress may be in there still, and nothing is written where it could be written over.
      stopStoring();
      console.error(`The browser's database cannot be read, so the progress is left as it is: ${error}`);
      return { kept: false, readable: true };
    }
  }
  storage = openLocalStorage();
  const readable = await restoreFromLocalStorage(FS);
  return { kept: storage !== null, readable };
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

function tellFailure(error) {
  console.error(`Could not save to the browser's storage: ${error}`);
  if (!failing) onFailure();
  failing = true;
}

/**
 * Gives whether the browser took it. The database writes it a moment later, after every save before it, for it
 * orders the transactions that write one store as they were made; a failure there is told to `failed`.
 */
export function storeData(FS) {
  if (!database && !storage) return false;
  const files = {};
  for (const name of FS.readdir(dataFolder).filter(isKept)) {
    files[name] = base64(FS.readFile(`${dataFolder}/${name}`));
  }
  const stored = JSON.stringify(files);
  try {
    if (storage) {
      storage.setItem(key, stored);
      return true;
    }
    const transaction = database.transaction('progress', 'readwrite', { durability: 'strict' });
    valuesIn(transaction).put(key, stored).catch(() => {});
    completed(transaction).then(() => (failing = false), tellFailure);
    return true;
  } catch (error) {
    console.error(`Could not save to the browser's storage: ${error}`);
    return false;
  }
}

/** For a tab that another one has taken over: its memory is out of date now, and must not reach the storage. */
export function stopStoring() {
  [database, storage] = [null, null];
}

/** Asks the browser not to clear the progress when it runs short of room. Some want a touch to ask it in. */
export function askToKeepForGood() {
  addEventListener('pointerup', () => navigator.storage?.persist?.().catch(() => {}), { once: true });
}
