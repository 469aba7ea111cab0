// In WebKit, a tab that waited while another played went on offering to play there long after that one had closed.

import assert from 'node:assert/strict';
import test from 'node:test';
import { startDisplay } from './devices.js';
import { startWebKit } from './webkit.js';

test('in WebKit, a tab whose rival has closed takes the game without a press', async (t) => {
  const display = await startDisplay();
  t.after(display.stop);
  const browser = await startWebKit({ display });
  t.after(browser.stop);
  const first = await browser.open(t);
  await first.frames(1);
  const second = await first.openTab();
  const says = () => second.evaluate(() => document.querySelector('#elsewhere:not([hidden]) p')?.textContent ?? null);
  assert.equal(await says(), 'Trunvale is open in another tab.');
  assert.equal(await second.evaluate(() => wantsFrames()), false);
  await first.close();
  await second.until(() => wantsFrames());
  assert.equal(await says(), null);
  assert.deepEqual(second.errors, []);
});
