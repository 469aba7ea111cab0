// Plays the game ahead of the player, without picture, sound or touches, in a file system and a data folder of its
// own: nothing that it does reaches the player's progress. See rehearsal.js.

import { deliver, gunzip, receive, runProgram } from './loading.js';

const [going, waiting, over] = [0, 1, 2];
// A turn of frames is this long at most, so that the files that arrive in the meantime are written in soon.
const turnMilliseconds = 10;

function promised() {
  let resolve;
  const promise = new Promise((settle) => (resolve = settle));
  return { promise, resolve };
}

// The packed bodies of the deliveries, by index, as the page sends them, a piece at a time.
const bodies = [];
function bodyOf(index) {
  if (!bodies[index]) {
    const body = {};
    body.stream = new ReadableStream({ start: (controller) => (body.controller = controller) });
    bodies[index] = body;
  }
  return bodies[index];
}

async function rehearse({ module, script, deliveries }) {
  let failure = null;
  const createGame = new Function(`${await script.text()}\nreturn createGame;`)();
  const program = await runProgram(createGame, module, {
    printErr: () => {},
    onDataChanged: () => true,
    onFailure: (reason) => (failure ??= reason),
    onSceneShown: (scene) => postMessage({ scene }),
  });
  await receive(program.FS, deliveries[0], gunzip(bodyOf(0).stream), () => {});
  const rehearsal = program._rehearse();
  if (!rehearsal) throw new Error(failure);

  // Hears of the next file to arrive, and of the end of the deliveries.
  let arrival = promised();
  let allIn = false;
  const delivered = deliver(program, program._rehearsalAssets(rehearsal), deliveries.slice(1),
    (index) => gunzip(bodyOf(index + 1).stream), () => arrival.resolve());
  delivered.catch((error) => (failure ??= error)).finally(() => {
    allIn = true;
    arrival.resolve();
  });
  for (;;) {
    arrival = promised();
    const until = performance.now() + turnMilliseconds;
    let turn;
    do turn = program._rehearseFrame(rehearsal); while (turn === going && performance.now() < until);
    if (failure) throw new Error(failure);
    if (turn === over) return;
    // Waiting, it sleeps until a file arrives; going, it lets those that have arrived be written in first.
    await (turn === waiting && !allIn ? arrival.promise : new Promise((resolve) => setTimeout(resolve)));
  }
}

onmessage = ({ data }) => {
  if (!('index' in data)) {
    rehearse(data).then(() => postMessage({ over: true }), (error) => postMessage({ failed: String(error) }));
    return;
  }
  const { controller } = bodyOf(data.index);
  if (data.piece) controller.enqueue(data.piece);
  else if (data.done) controller.close();
  else controller.error(new Error('the download failed'));
};
