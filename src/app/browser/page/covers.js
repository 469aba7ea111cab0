// What the page shows in place of the game: the loading bar, the plea to turn the phone, trouble, and the game
// being open in another tab.

const sentences = {
  en: {
    turn: 'Turn your phone sideways',
    reload: 'Reload',
    noWebGl: 'This browser has no WebGL 2, which Trunvale needs.',
    tooOld: 'This browser is too old for Trunvale.',
    download: 'The game could not be downloaded.',
    graphics: 'The graphics were interrupted, but your saved progress is safe.',
    crash: 'Something went wrong, but your saved progress is safe.',
    elsewhere: 'Trunvale is open in another tab.',
    taken: 'Trunvale is now open in another tab.',
    playHere: 'Play here',
  },
  es: {
    turn: 'Gira el móvil',
    reload: 'Recargar',
    noWebGl: 'Este navegador no tiene WebGL 2, y Trunvale lo necesita.',
    tooOld: 'Este navegador es demasiado antiguo para Trunvale.',
    download: 'No se ha podido descargar el juego.',
    graphics: 'Los gráficos se han interrumpido, pero tu progreso guardado está a salvo.',
    crash: 'Algo ha fallado, pero tu progreso guardado está a salvo.',
    elsewhere: 'Trunvale está abierto en otra pestaña.',
    taken: 'Trunvale se ha abierto en otra pestaña.',
    playHere: 'Jugar aquí',
  },
  ca: {
    turn: 'Gira el mòbil',
    reload: 'Torna a carregar',
    noWebGl: 'Aquest navegador no té WebGL 2, i Trunvale el necessita.',
    tooOld: 'Aquest navegador és massa antic per a Trunvale.',
    download: "No s'ha pogut baixar el joc.",
    graphics: "Els gràfics s'han interromput, però el progrés desat no s'ha perdut.",
    crash: "Alguna cosa ha fallat, però el progrés desat no s'ha perdut.",
    elsewhere: 'Trunvale és obert en una altra pestanya.',
    taken: "Trunvale s'ha obert en una altra pestanya.",
    playHere: 'Juga aquí',
  },
  fr: {
    turn: 'Tourne ton téléphone',
    reload: 'Recharger',
    noWebGl: "Ce navigateur n'a pas WebGL 2, dont Trunvale a besoin.",
    tooOld: 'Ce navigateur est trop ancien pour Trunvale.',
    download: "Le jeu n'a pas pu être téléchargé.",
    graphics: "L'affichage a été interrompu, mais ta sauvegarde est intacte.",
    crash: 'Un problème est survenu, mais ta sauvegarde est intacte.',
    elsewhere: 'Trunvale est ouvert dans un autre onglet.',
    taken: "Trunvale vient d'être ouvert dans un autre onglet.",
    playHere: 'Jouer ici',
  },
};

const language = navigator.languages.map((tag) => tag.slice(0, 2)).find((code) => code in sentences) ?? 'en';
const element = (selector) => document.querySelector(selector);

document.documentElement.lang = language;
for (const label of document.querySelectorAll('[data-says]')) label.textContent = sentences[language][label.dataset.says];
element('#trouble button').addEventListener('click', () => location.reload());

export function showProgress(fraction) {
  element('#filled').style.width = `${100 * fraction}%`;
}

export function hideLoading() {
  element('#loading').hidden = true;
}

export function showUpright(shown) {
  element('#upright').hidden = !shown;
}

/** Names one of the sentences above, or null once the trouble is over. */
export function showTrouble(kind) {
  element('#trouble').hidden = !kind;
  element('#trouble p').textContent = sentences[language][kind] ?? '';
}

let playHere = () => {};
element('#elsewhere button').addEventListener('click', () => playHere());

/** Names one of the sentences above, or null when this tab plays; `onPlayHere` hears the button. */
export function showElsewhere(kind, onPlayHere) {
  element('#elsewhere').hidden = !kind;
  element('#elsewhere p').textContent = sentences[language][kind] ?? '';
  playHere = onPlayHere;
}
