import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import test from 'node:test';
import { build, startBrowser, tablet } from './phone.js';
import { difference, Twins } from './twins.js';

const saveFile = 'myDadesGuardadesManager.dat';
const missingSave = `error: Save file not found in/data/${saveFile}`;
const guide = ['ApretarBotoSeguentExplicacio', 'ApretarBotoTancarExplicacio'];
// What a new player presses on the way to the first race, the latest step first.
const onwards = [
  'ApretarBotoSkipPrePartida', 'AvancarPaginaComic', 'SeguentConsell', 'ApretarBotoTancar', 'ApretarBotoNivell',
  'ApretarBotoCapitol', 'ApretarBotoMenu_Play', 'ApretarBotoTornarEnrere',
];

async function temporaryFolder(t) {
  const folder = await mkdtemp(`${tmpdir()}/trunvale-`);
  t.after(() => rm(folder, { recursive: true }));
  return folder;
}

async function reachMainMenu(twins) {
  await twins.wait(15);
  await twins.pressUntil(['SeguentConsell', 'ApretarBotoTancar'], () => twins.button('ApretarBotoMenu_Play'));
}

/** Runs frames in real time, as the music needs, and gives the highest level that came out. */
function listen(phone, seconds) {
  return phone.page.evaluate(async (end) => {
    const samples = new Float32Array(output.fftSize);
    let peak = 0;
    for (const start = performance.now(); performance.now() < start + end;) {
      runFrames(1, false);
      await new Promise((next) => setTimeout(next, 16));
      output.getFloatTimeDomainData(samples);
      peak = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), peak);
    }
    return peak;
  }, seconds * 1000);
}

const soundIs = (state) => output.context.state === state;

test('the page', async (suite) => {
  const browser = await startBrowser();
  suite.after(browser.stop);

  await suite.test('is a download of at most 15 MB', async () => {
    const files = await readdir(`${build}/web`);
    const sizes = await Promise.all(files.map(async (file) => (await stat(`${build}/web/${file}`)).size));
    assert.ok(sizes.reduce((sum, size) => sum + size) <= 15e6, `${files}: ${sizes}`);
  });

  await suite.test('is played from the logo into a race, and keeps the progress', async (t) => {
    const phone = await browser.open(t);
    const data = await temporaryFolder(t);
    const twins = await Twins.start(phone, t, data);
    await twins.wait(1.2);
    await twins.expectSamePicture('phone-logo');
    await reachMainMenu(twins);
    await twins.expectSamePicture('phone-menu');
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
    await twins.expectSamePicture('phone-race');

    await phone.load();
    const reloaded = await Twins.start(phone, t, data);
    assert.equal((await reloaded.ask('get capitolsDesbloquejats')).value, 1);
    await reachMainMenu(reloaded);
    await reloaded.tap(await reloaded.button('ApretarBotoMenu_Play'));
    await reloaded.wait(1.5);
    // A new player would be shown the story here, and not the chapters.
    await reloaded.expectSamePicture('phone-chapters');

    assert.deepEqual(phone.errors, [missingSave]);
    // The program's script runs from a blob of what it downloaded.
    assert.deepEqual(phone.requests.filter((url) => !url.startsWith(phone.url) && !url.startsWith('blob:')), []);
  });

  await suite.test('takes two thumbs at once, a third finger, and a cancelled touch', async (t) => {
    const phone = await browser.open(t);
    const data = await temporaryFolder(t);
    const earlier = await Twins.start(phone, t, data);
    // The first level has no turbo.
    for (const command of ['set capitolsDesbloquejats 1', 'set nivellsDesbloquejats 2', 'set presentacionsRivalsFetes 2', 'save']) {
      await earlier.ask(command);
    }
    await phone.storeFile(saveFile, await readFile(`${data}/${saveFile}`));
    await phone.load();
    const twins = await Twins.start(phone, t, data);
    await twins.pressUntil(onwards, () => twins.button('ApretarBotoNivell'));
    const { buttons } = await twins.ask('ui');
    await twins.tap(buttons.find(({ action, argument }) => action === 'ApretarBotoNivell' && argument === 2));
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 1);

    const cruising = (await twins.ask('state')).player.speed;
    const turbo = await twins.button('ApretarBotoTurbo');
    await twins.touch(1, turbo.x, turbo.y);
    await twins.touch(2, 0.3, 0.5);
    await twins.touch(2, 0.3, 0.7);
    const { player } = await twins.wait(0.6);
    assert.ok(player.speed > cruising && player.z > 1.5, JSON.stringify(player));
    await twins.expectSamePicture('phone-two-thumbs');

    await twins.tap(await twins.button('ApretarBotoPause'));
    assert.equal((await twins.wait(1)).timeScale, 0);
    await twins.expectSamePicture('phone-pause');
    await twins.tap(await twins.button('ApretarBotoPause'));
    await twins.lift(1);
    await twins.wait(0.5);
    await twins.touch(1, turbo.x, turbo.y);
    await twins.wait(0.5);

    await phone.cancelAll();
    for (const finger of [1, 2]) await twins.ask(`lift ${finger}`);
    await twins.wait(1);
    await twins.expectSamePicture('phone-cancelled');
  });

  await suite.test('fills a tablet, and plays on when it cannot save', async (t) => {
    const refuse = () => Object.defineProperty(window, 'localStorage', { get() { throw new Error('refused'); } });
    const phone = await browser.open(t, { device: tablet, before: refuse });
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    await reachMainMenu(twins);
    await twins.expectSamePicture('tablet-menu');
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
    await twins.expectSamePicture('tablet-race');
    assert.ok(phone.errors.some((line) => line.startsWith('Could not save')));
  });

  await suite.test('sounds from the first touch, and rests in the background and when upright', async (t) => {
    const phone = await browser.open(t);
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    await reachMainMenu(twins);
    await twins.tap({ x: 0.5, y: 0.98 });
    await phone.until(soundIs, 'running');
    assert.ok(await phone.page.evaluate(() => document.fullscreenElement !== null));

    await phone.setHidden(true);
    await phone.until(soundIs, 'suspended');
    await phone.frames(600);
    await phone.setHidden(false);
    // The first frame back takes no time, and the driver has had none of the others.
    await phone.frames(1);
    await twins.expectSamePicture('phone-back');
    assert.ok(await listen(phone, 1.5) > 0.02);

    await phone.page.evaluate(() => document.exitFullscreen());
    await phone.page.setViewportSize({ width: 390, height: 844 });
    await phone.until(soundIs, 'suspended');
    assert.ok(await phone.page.isVisible('#upright'));
    assert.equal(await phone.page.evaluate(() => wantsFrames()), false);
  });

  await suite.test('says that the graphics are lost, and restores them', async (t) => {
    const phone = await browser.open(t);
    await phone.frames(72, true);
    const before = await phone.page.screenshot();
    await phone.page.evaluate(() => {
      window.loser = document.querySelector('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      loser.loseContext();
    });
    await phone.until(() => !wantsFrames());
    assert.match(await phone.trouble(), /graphics were interrupted/);
    await phone.page.evaluate(() => loser.restoreContext());
    await phone.until(() => wantsFrames());
    await phone.frames(1, true);
    assert.ok(difference(before, await phone.page.screenshot()) < 0.002);
    assert.deepEqual(phone.errors, [missingSave]);
  });

  await suite.test('says why it cannot start', async (t) => {
    const noWebGl = () => { HTMLCanvasElement.prototype.getContext = () => null; };
    for (const [options, sentence] of [
      [{ before: noWebGl }, /no WebGL 2/],
      [{ block: 'logo.*.bin' }, /could not be downloaded/],
      [{ block: 'game.*.js.bin' }, /could not be downloaded/],
      [{ block: 'race.*.bin', early: true }, /could not be downloaded/],
    ]) {
      const phone = await browser.open(t, options);
      await phone.until(() => !document.querySelector('#trouble').hidden);
      assert.match(await phone.trouble(), sentence);
    }
  });

  await suite.test('holds the logo until the menu has arrived, and says so when a delivery is cut short', async (t) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const late = (route) => held.then(() => route.continue());
    const phone = await browser.open(t, { early: true, route: ['**/menu.*.bin', late] });
    const shown = (scene) => phone.page.evaluate((name) => performance.getEntriesByName(`scene ${name}`).length > 0, scene);
    await phone.frames(60 * 20);
    assert.ok(await shown('LogoScene'));
    assert.ok(!(await shown('IniciScene')));
    release();
    await phone.until(() => performance.getEntriesByName('delivered menu').length > 0);
    await phone.frames(60 * 5);
    assert.ok(await shown('IniciScene'));

    const cut = async (route) => {
      const whole = await route.fetch();
      await route.fulfill({ response: whole, body: (await whole.body()).subarray(0, 100000) });
    };
    const cutShort = await browser.open(t, { early: true, route: ['**/menu.*.bin', cut] });
    await cutShort.until(() => !document.querySelector('#trouble').hidden);
    assert.match(await cutShort.trouble(), /could not be downloaded/);
  });
});
