// Loads the game and runs its frames for as long as it can be seen.

import { hideLoading, showProgress, showTrouble, showUpright } from './covers.js';
import { goFullScreenOnFirstTouch, listenToInput } from './input.js';
import { deliver, download, fetchBuild, gunzip, mark, receive, runProgram, runScript } from './loading.js';
import { keepOffline, tellStarted, whenNotKept } from './offline.js';
import { decodeInWorker, decodePicture } from './pictures.js';
import { prepareRehearsal, rehearse, share, stopRehearsing } from './rehearsal.js';
import { askToKeepForGood, restoreData, stopStoring, storeData } from './storage.js';
import { playAlone } from './tabs.js';

// The art has no more detail than this to show, and a phone's graphics chip has better uses for its time.
const mostPixels = 1920 * 1200;

const canvas = document.querySelector('#game');
const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');

let program = null;
let app = 0;
let graphicsLost = false;
let playedElsewhere = false;
let failed = false;
let running = false;
let frameRequest = 0;
let lastFrameTime = null;

function call(name, ...values) {
  if (app) program[`_${name}`](app, ...values);
}

// The game's log lines, written out together at the end of each frame: where DevTools listens, each console call
// costs the frame about a millisecond, and the start of a race logs a score of them.
let logged = [];

function log(line) {
  if (line.startsWith('error: ')) {
    writeLog();
    console.error(line);
  } else {
    logged.push(line);
  }
}

function writeLog() {
  if (logged.length) console.debug(logged.join('\n'));
  logged = [];
}

function fail(kind, reason) {
  if (failed) return;
  failed = true;
  stopRehearsing();
  writeLog();
  console.error(String(reason));
  showTrouble(kind);
  runOrRest();
}

// The canvas's size as the browser last laid it out, in the page's pixels, and in the screen's where it counts them.
// Asked of the layout in a frame, it would have the page laid out there and then.
let laidOut = null;

function watchSize() {
  const box = canvas.getBoundingClientRect();
  laidOut = { width: box.width, height: box.height, inScreen: null };
  // Sized before it has a drawing buffer, the canvas needs no new one in the first frame.
  fitCanvas();
  const observer = new ResizeObserver(([entry]) => {
    const [screenBox] = entry.devicePixelContentBoxSize ?? [];
    const { width, height } = entry.contentRect;
    laidOut = { width, height, inScreen: screenBox && { width: screenBox.inlineSize, height: screenBox.blockSize } };
  });
  try {
    observer.observe(canvas, { box: 'device-pixel-content-box' });
  } catch {
    observer.observe(canvas);
  }
}

/**
 * The browser's own count of the screen's pixels is exact, where the page's times devicePixelRatio may be a pixel off.
 * But a screen emulated by DevTools is counted in the page's pixels, which are then far from the screen's.
 */
function screenPixels() {
  const [width, height] = [laidOut.width, laidOut.height].map((length) => length * devicePixelRatio);
  const counted = laidOut.inScreen;
  const agrees = counted && Math.abs(counted.width - width) < 2 && Math.abs(counted.height - height) < 2;
  return agrees ? counted : { width, height };
}

function fitCanvas() {
  const shown = screenPixels();
  const ratio = Math.min(1, Math.sqrt(mostPixels / (shown.width * shown.height)));
  const [width, height] = [shown.width, shown.height].map((length) => Math.max(1, Math.round(length * ratio)));
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
}

function frame(time) {
  frameRequest = requestAnimationFrame(frame);
  const seconds = (time - (lastFrameTime ?? time)) / 1000;
  lastFrameTime = time;
  fitCanvas();
  try {
    call('frame', seconds, canvas.width, canvas.height);
  } catch (error) {
    fail('crash', error);
  }
  writeLog();
}

/** Out of sight the game stands still and is silent, and the time that it spends there does not count. */
function runOrRest() {
  showUpright(upright.matches);
  const wasRunning = running;
  running = app !== 0 && !failed && !graphicsLost && !playedElsewhere && !document.hidden && !upright.matches;
  if (running === wasRunning) return;
  cancelAnimationFrame(frameRequest);
  lastFrameTime = null;
  if (running) frameRequest = requestAnimationFrame(frame);
  call('setSuspended', !running);
}

/** Browsers let sound begin only within a gesture, and may take it away again, as for a phone call. */
function wakeSound() {
  if (!running || !program.audioContext || program.audioContext.state === 'running') return;
  // What was played to nobody would otherwise come all at once.
  call('stopSounds');
  program.audioContext.resume();
}

function watchGraphics() {
  const setLost = (lost) => {
    if (failed) return;
    graphicsLost = lost;
    showTrouble(lost ? 'graphics' : null);
    call(lost ? 'loseGraphics' : 'restoreGraphics');
    runOrRest();
  };
  canvas.addEventListener('webglcontextlost', (event) => {
    // This asks the browser to bring the context back.
    event.preventDefault();
    setLost(true);
  });
  canvas.addEventListener('webglcontextrestored', () => setLost(false));
}

function sceneShown(name) {
  mark(`scene ${name}`);
  if (name === 'SampleScene') stopRehearsing();
}

/** Another tab plays now, and this one must not write its own, older progress over that tab's. */
function giveWay() {
  stopStoring();
  stopRehearsing();
  playedElsewhere = true;
  runOrRest();
}

/** Of the first delivery, the bar shows how much has arrived; of the others, the game's own loading. */
async function downloadFirst() {
  const build = await fetchBuild();
  const [first] = build.deliveries;
  let arrived = 0;
  const total = build.script.bytes + build.program.bytes + first.bytes;
  const count = (bytes) => showProgress((arrived += bytes) / total);
  const programDownload = download(build.program.file, count)
    .then((packed) => new Response(gunzip(packed)).arrayBuffer())
    .then((binary) => WebAssembly.compile(binary));
  const firstPacked = download(first.file, count);
  const script = await runScript(build.script.file, count);
  return { build, module: await programDownload, script, firstPacked: await firstPacked };
}

/** One after the other, so that what is needed soonest comes soonest. They follow the logo's, numbered 0. */
function downloadLater(deliveries) {
  const bodyOf = (index) => download(deliveries[index].file, () => {})
    .then((packed) => gunzip(share(index + 1, packed)));
  return deliver(program, program._assetsOf(app), deliveries, bodyOf);
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl2')) return fail('noWebGl', 'WebGL 2 is not available');
  // The program throws with WebAssembly's own exceptions, which came with WebAssembly.Tag.
  if (!window.WebAssembly?.Tag || !window.DecompressionStream) return fail('tooOld', 'The program cannot be run');

  await keepOffline();
  // A tab that waits for another to give up the game downloads nothing yet, nor takes the memory that the game needs.
  await playAlone(giveWay);
  prepareRehearsal();
  let build, module, script;
  try {
    let firstPacked;
    ({ build, module, script, firstPacked } = await downloadFirst());
    const first = share(0, firstPacked);
    program = await runProgram(createGame, module, {
      // The game's log is all on standard error, and marks its errors.
      printErr: log,
      onDataChanged: () => storeData(program.FS),
      onFailure: (reason) => fail('crash', reason),
      onSceneShown: sceneShown,
      decodePicture,
    });
    await receive(program.FS, build.deliveries[0], gunzip(first), () => {});
  } catch (error) {
    return fail('download', error);
  }

  // Taken over while it loaded, it must not so much as read the progress that the other tab now owns.
  if (playedElsewhere) return;
  const { kept, readable } = await restoreData(program.FS, () => call('warnNotSaved'));
  if (playedElsewhere) return;
  app = program._start();
  if (!app) return;
  if (!kept) program._warnProgressNotKept(app);
  if (!readable) program._warnProgressUnreadable(app);
  // Canvas and game share the one context. Without a worker, the page decodes on its own.
  decodeInWorker(canvas.getContext('webgl2')).catch(() => {});
  rehearse(module, script, build.deliveries);
  // The worker fills in what is left only once the deliveries are in, so as not to share the line with them.
  downloadLater(build.deliveries.slice(1)).then(tellStarted, (error) => fail('download', error));
  whenNotKept(() => call('warnNotKeptOffline'));
  watchGraphics();
  runOrRest();
  requestAnimationFrame(hideLoading);
}

watchSize();
listenToInput(canvas, call);
goFullScreenOnFirstTouch();
askToKeepForGood();
for (const type of ['touchend', 'pointerup', 'keydown']) addEventListener(type, wakeSound);
document.addEventListener('visibilitychange', runOrRest);
upright.addEventListener('change', runOrRest);
runOrRest();
start().catch((error) => fail('crash', error));
