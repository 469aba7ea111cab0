// The same journey through the page in the three engines that phones run: Blink, Gecko and WebKit.

import assert from 'node:assert/strict';
import test from 'node:test';
import { startDisplay, startSound } from './devices.js';
import { startFirefox } from './gecko.js';
import { startBrowser } from './phone.js';
import { guide, onwards, reachChapters, reachMainMenu, temporaryFolder } from './steps.js';
import { Twins } from './twins.js';
import { startWebKit } from './webkit.js';

// How many fingers each can put down at once: WebKitGTK's automation turns a touch into its one mouse.
const engines = {
  chromium: { start: startBrowser, fingers: 2 },
  firefox: { start: startFirefox, fingers: 2 },
  webkit: { start: startWebKit, fingers: 1 },
};


async function backToMainMenu(twins) {
  await twins.tap(await twins.button('ApretarBotoPause'));
  await twins.wait(0.5);
  await twins.tap(await twins.button('ApretarBotoGoToMainMenu'));
  await twins.pressUntil(['SeguentConsell', 'ApretarBotoTancar'], () => twins.button('ApretarBotoMenu_Play'));
}

/** A thumb drags the cart to the far aisle, while another rests on the screen where there is a second. */
async function steer(twins, fingers) {
  const { z } = (await twins.ask('state')).player;
  if (fingers > 1) await twins.touch(1, 0.7, 0.4);
  await twins.touch(0, 0.3, 0.5);
  await twins.touch(0, 0.3, 0.7);
  const { player } = await twins.wait(0.6);
  assert.ok(player.z > z + 1, JSON.stringify(player));
  for (let finger = 0; finger < fingers; ++finger) await twins.lift(finger);
}

async function journey(engine, { fingers }, browser, t) {
  const compare = async (twins, name) => {
    const differs = await twins.expectSamePicture(`${engine}-${name}`).catch(async (error) => {
      // A page that failed shows only its cover: what it said says why.
      await phone.evaluate(() => 0).catch(() => {});
      error.message += `; the page's errors: ${JSON.stringify(phone.errors)}`;
      throw error;
    });
    t.diagnostic(`${name}: ${(100 * differs).toFixed(3)}% differs`);
  };
  const phone = await browser.open(t);
  const data = await temporaryFolder(t);
  const twins = await Twins.start(phone, t, data);
  await twins.wait(1.2);
  await compare(twins, 'logo');
  await reachMainMenu(twins);
  await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
  await steer(twins, fingers);
  // Sound may begin only at a touch, and the page wakes it at the first.
  await phone.until(() => window.output?.context.state === 'running');
  await compare(twins, 'race');
  const rehearsed = await phone.evaluate(() => performance.getEntriesByType('mark')
    .filter(({ name }) => name.startsWith('rehearsed')).map(({ name }) => name).join(', '));
  t.diagnostic(`the rehearsal: ${rehearsed || 'none'}`);
  await backToMainMenu(twins);
  await compare(twins, 'menu');

  await phone.load();
  const reloaded = await Twins.start(phone, t, data);
  assert.equal((await reloaded.ask('get capitolsDesbloquejats')).value, 1);
  await reachChapters(reloaded);
  // A new player would be shown the story here, and not the chapters.
  await compare(reloaded, 'chapters');

  // Once the worker is active, whatever opens the page next is in its hands, and the launch after needs no network.
  await phone.until(() => navigator.serviceWorker.getRegistration().then((worker) => Boolean(worker?.active)));
  await phone.load();
  assert.ok(await phone.evaluate(() => navigator.serviceWorker.controller !== null), 'no worker controls the page');
  browser.server.offline = true;
  await phone.load();
  assert.equal(await phone.trouble(), null);
  const offline = await Twins.start(phone, t, data);
  await reachMainMenu(offline);
  await compare(offline, 'offline');
  browser.server.offline = false;

  assert.deepEqual(phone.errors, []);
  const elsewhere = await phone.evaluate(() => performance.getEntriesByType('resource').map(({ name }) => name)
    .filter((name) => !name.startsWith(location.origin)));
  assert.deepEqual(elsewhere, []);
}

test('the page in each engine', { concurrency: true }, async (suite) => {
  const devices = { display: await startDisplay(), sound: await startSound() };
  suite.after(() => (devices.display.stop(), devices.sound.stop()));
  await Promise.all(Object.entries(engines).map(([engine, traits]) => suite.test(engine, async (t) => {
    const browser = await traits.start(devices).catch((error) => {
      assert.fail(`${engine} cannot start: ${error.message.split('\n')[0]}`);
    });
    t.after(browser.stop);
    await journey(engine, traits, browser, t);
  })));
});
