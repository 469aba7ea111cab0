// Keeps the program's data folder in the browser's storage.

const dataFolder = '/data';
const storageKey = 'trunvale';

export function restoreData(FS) {
  FS.mkdir(dataFolder);
  try {
    for (const [name, base64] of Object.entries(JSON.parse(localStorage.getItem(storageKey)) ?? {})) {
      FS.writeFile(`${dataFolder}/${name}`, Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0)));
    }
  } catch (error) {
    console.error(`Could not read the browser's storage: ${error}`);
  }
}

/** Local storage is written at once and as a whole, so closing the page cannot catch a save half way. */
export function storeData(FS) {
  const files = {};
  for (const name of FS.readdir(dataFolder).filter((entry) => !entry.startsWith('.'))) {
    files[name] = btoa(Array.from(FS.readFile(`${dataFolder}/${name}`), (byte) => String.fromCharCode(byte)).join(''));
  }
  try {
    localStorage.setItem(storageKey, JSON.stringify(files));
  } catch (error) {
    console.error(`Could not save to the browser's storage: ${error}`);
  }
}
