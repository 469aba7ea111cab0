// The page tells a test nothing of the game. But a seed and a list of touches decide every frame, so the headless
// driver plays the same game beside it: the driver is asked what happens, and the page has to show the same picture.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdir, readFile } from 'node:fs/promises';
import { createInterface } from 'node:readline';
import { PNG } from 'pngjs';
import { build } from './phone.js';

// What the page makes of the random bytes that phone.js gives it.
const seed = 0x01010101;
const screenshots = `${build}/screenshots`;

/**
 * The share of pixels that differ by more than two renderers and a palette do, in the whole picture or in a box placed
 * as the driver places a button: its centre from the bottom left and its size, in fractions of the screen.
 */
export function difference(first, second, { x, y, w, h } = { x: 0.5, y: 0.5, w: 1, h: 1 }) {
  const [a, b] = [first, second].map((png) => PNG.sync.read(png));
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  const within = (from, to, length) => [from, to].map((edge) => Math.round(Math.min(Math.max(edge, 0), 1) * length));
  const [left, right] = within(x - w / 2, x + w / 2, a.width);
  const [top, bottom] = within(1 - y - h / 2, 1 - y + h / 2, a.height);
  let differing = 0;
  for (let row = top; row < bottom; ++row) {
    for (let i = 4 * (row * a.width + left); i < 4 * (row * a.width + right); i += 4) {
      if ([i, i + 1, i + 2].some((channel) => Math.abs(a.data[channel] - b.data[channel]) > 64)) ++differing;
    }
  }
  return differing / Math.max(1, (right - left) * (bottom - top));
}

export class Twins {
  /** The phone has just loaded the page, and `dataFolder` is the driver's. */
  static async start(phone, test, dataFolder) {
    const { viewport, deviceScaleFactor: scale } = phone.device;
    const size = `${viewport.width * scale}x${viewport.height * scale}`;
    const driver = spawn(`${build}/trunvale-drive`, ['--seed', seed, '--size', size, '--data', dataFolder],
      { stdio: ['pipe', 'pipe', 'ignore'] });
    test.after(() => driver.stdin.end());
    const answers = createInterface({ input: driver.stdout })[Symbol.asyncIterator]();
    await mkdir(screenshots, { recursive: true });
    await phone.frames(1);
    return Object.assign(new Twins(), { phone, driver, answers });
  }

  async ask(command) {
    this.driver.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.answers.next()).value);
    assert.equal(answer.error, undefined, command);
    return answer;
  }

  /** Gives the state afterwards. */
  async wait(seconds, draw = false) {
    const frames = Math.max(1, Math.round(seconds * 60));
    await this.phone.frames(frames, draw);
    return this.ask(`wait ${frames / 60}`);
  }

  async touch(finger, x, y) {
    await this.phone.touch(finger, x, y);
    await this.ask(`touch ${finger} ${x} ${y}`);
  }

  async lift(finger) {
    await this.phone.lift(finger);
    await this.ask(`lift ${finger}`);
  }

  /** The first of these actions that a button within reach has. */
  async button(...actions) {
    const { buttons } = await this.ask('ui');
    return actions.map((action) => buttons.find((button) => button.action === action)).find(Boolean);
  }

  async tap({ x, y }) {
    await this.touch(0, x, y);
    await this.wait(0.05);
    await this.lift(0);
    return this.wait(0.05);
  }

  /** Presses the first of `actions` that it finds, again and again, until the state is as wanted. */
  async pressUntil(actions, isWanted) {
    for (let tries = 0; tries < 120; ++tries) {
      if (await isWanted(await this.wait(1))) return;
      const button = await this.button(...actions);
      if (button) await this.tap(button);
    }
    assert.fail(`stuck at ${JSON.stringify(await this.ask('ui'))}`);
  }

  /** The share of the page's picture that differs from the driver's. */
  async differenceFromDriver(name) {
    await this.wait(0, true);
    const shown = await this.phone.screenshot(`${screenshots}/${name}.png`);
    await this.ask(`shot ${screenshots}/${name}-driver.png`);
    return difference(shown, await readFile(`${screenshots}/${name}-driver.png`));
  }

  async expectSamePicture(name) {
    const share = await this.differenceFromDriver(name);
    assert.ok(share < 0.002, `${name}: ${100 * share}% of the page differs from the driver's picture`);
    return share;
  }
}
