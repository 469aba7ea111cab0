import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFile, cp, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { build, startBrowser, tablet } from './phone.js';
import { guide, onwards, reachChapters, reachMainMenu, saveFile, temporaryFolder } from './steps.js';
import { difference, Twins } from './twins.js';

/**
 * Runs in the page first: counts the textures whose level 0 was given all its rows over more than one frame, and the
 * pictures handed to a worker to decode.
 */
function watchPictures() {
  const gl = WebGL2RenderingContext.prototype;
  const heights = new Map();
  const rows = new Map();
  const framesOf = new Map();
  const bound = [];
  let unit = 0;
  let frame = 0;
  window.uploadedOverFrames = 0;

  const wrap = (name, before) => {
    const original = gl[name];
    gl[name] = function (...values) {
      before(...values);
      return original.apply(this, values);
    };
  };
  wrap('activeTexture', (texture) => (unit = texture - gl.TEXTURE0));
  wrap('bindTexture', (target, texture) => target === gl.TEXTURE_2D && (bound[unit] = texture));
  wrap('texStorage2D', (target, levels, format, width, height) => heights.set(bound[unit], height));
  wrap('texSubImage2D', (...values) => {
    if (values[1] !== 0) return;
    const texture = bound[unit];
    rows.set(texture, (rows.get(texture) ?? 0) + (values.length > 7 ? values[5] : values[6].height));
    framesOf.set(texture, (framesOf.get(texture) ?? new Set()).add(frame));
    if (rows.get(texture) === heights.get(texture) && framesOf.get(texture).size > 1) ++window.uploadedOverFrames;
  });
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => request((time) => {
    ++frame;
    callback(time);
  });

  window.decodedInWorker = 0;
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) {
    if (message?.png) ++window.decodedInWorker;
    return post.call(this, message, ...rest);
  };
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

/** Waits for the page's service worker to keep `count` files, all of them of one version. */
async function untilCached(phone, count) {
  const holds = async (files) => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length === files;
  };
  for (let tries = 0; !(await phone.page.evaluate(holds, count)); ++tries) {
    assert.ok(tries < 300, 'the cache was not filled');
    await new Promise((later) => setTimeout(later, 100));
  }
}

/** Progress that shows: a player with these is shown the chapters, and a new player the story. */
async function keepProgress(phone, twins, data) {
  const commands = [
    'set capitolsDesbloquejats 1', 'set nivellsDesbloquejats 2', 'set presentacionsRivalsFetes 2', 'save',
  ];
  for (const command of commands) await twins.ask(command);
  await phone.storeFile(saveFile, await readFile(`${data}/${saveFile}`));
}

async function expectChapters(twins, name) {
  await reachChapters(twins);
  await twins.expectSamePicture(name);
}

/** A copy of the page whose title says which it is, listed by the build's own step. `spoil` alters it afterwards. */
async function nextVersion(t, title, spoil = async () => {}) {
  const site = await temporaryFolder(t);
  await cp(`${build}/web`, site, { recursive: true });
  const index = `${site}/index.html`;
  await writeFile(index, (await readFile(index, 'utf8')).replace('<title>Trunvale</title>', `<title>${title}</title>`));
  const browserHost = fileURLToPath(new URL('../../src/app/browser', import.meta.url));
  execFileSync('cmake', [`-DSITE=${site}`, `-DWORKER=${browserHost}/worker.js`, '-P', `${browserHost}/offline.cmake`]);
  await spoil(site);
  return site;
}

/** Asks the service worker to look for a new version, and gives how its download ended. */
function lookForUpdate(phone) {
  return phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const found = new Promise((update) => registration.addEventListener('updatefound', update, { once: true }));
    await registration.update();
    await found;
    const worker = registration.installing ?? registration.waiting;
    return new Promise((ended) => {
      const check = () => ['installed', 'redundant'].includes(worker.state) && ended(worker.state);
      worker.addEventListener('statechange', check);
      check();
    });
  });
}

test('the page', async (suite) => {
  const published = JSON.parse(await readFile(`${build}/web/build.json`, 'utf8'));
  const downloads = [published.script, published.program, ...published.deliveries].map(({ file }) => `/${file}`);
  const logo = published.deliveries[0].file;
  const siteFiles = (await readdir(`${build}/web`)).filter((file) => file !== 'worker.js').length;
  const browser = await startBrowser();
  suite.after(browser.stop);

  await suite.test('is a download of at most 15 MB', async () => {
    const files = await readdir(`${build}/web`);
    const sizes = await Promise.all(files.map(async (file) => (await stat(`${build}/web/${file}`)).size));
    assert.ok(sizes.reduce((sum, size) => sum + size) <= 15e6, `${files}: ${sizes}`);
  });

  await suite.test('is played from the logo into a race, and keeps the progress', async (t) => {
    const phone = await browser.open(t, { before: watchPictures });
    const data = await temporaryFolder(t);
    const twins = await Twins.start(phone, t, data);
    await twins.wait(1.2);
    await twins.expectSamePicture('phone-logo');
    await reachMainMenu(twins);
    await twins.expectSamePicture('phone-menu');
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
    await twins.expectSamePicture('phone-race');

    // The player comes back to the race as its pause button leaves it, and not to whatever ran into him meanwhile.
    await phone.setHidden(true);
    await phone.setHidden(false);
    await phone.frames(1);
    await twins.ask('tap ApretarBotoPause');
    assert.equal((await twins.wait(1)).timeScale, 0);
    await twins.expectSamePicture('phone-race-left');
    // The pictures that the browser decoded, in a worker but for the one that tried it, went up a few rows a frame.
    assert.ok(await phone.evaluate(() => window.uploadedOverFrames) > 0);
    assert.ok(await phone.evaluate(() => window.decodedInWorker) > 1);
    // A copy of the game played the way into a race ahead, in its worker, to its end.
    await phone.until(() => performance.getEntriesByName('rehearsed').length > 0);
    assert.ok(await phone.evaluate(() => performance.getEntriesByName('rehearsed SampleScene').length > 0));

    await phone.load();
    const reloaded = await Twins.start(phone, t, data);
    assert.equal((await reloaded.ask('get capitolsDesbloquejats')).value, 1);
    // A new player would be shown the story here, and not the chapters.
    await expectChapters(reloaded, 'phone-chapters');

    assert.deepEqual(phone.errors, []);
    // The program's script runs from a blob of what it downloaded.
    assert.deepEqual(phone.requests.filter((url) => !url.startsWith(phone.url) && !url.startsWith('blob:')), []);
    const stored = JSON.parse((await phone.stored()).trunvale);
    // The save and its last whole copy, and nothing else of the data folder.
    assert.ok(Object.keys(stored).includes(saveFile), Object.keys(stored));
    assert.deepEqual(Object.keys(stored).filter((name) => ![saveFile, `${saveFile}.previous`].includes(name)), []);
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
    const refuse = () => {
      for (const name of ['localStorage', 'indexedDB']) Object.defineProperty(window, name, { get() { throw new Error('refused'); } });
    };
    const phone = await browser.open(t, { device: tablet, before: refuse });
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    // The page says, as the driver with its own data folder does not, that the progress will not be kept.
    await twins.wait(2);
    const told = await twins.differenceFromDriver('tablet-not-kept');
    assert.ok(told > 0.002, `${100 * told}% of the page differs from the driver's picture`);
    await reachMainMenu(twins);
    await twins.expectSamePicture('tablet-menu');
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
    await twins.expectSamePicture('tablet-race');
    assert.ok(phone.errors.some((line) => line.startsWith('The browser keeps no progress')));
  });

  await suite.test('sounds from the first touch, asks to keep the progress there, rests when hidden or upright, and fills the screen that it is turned to', async (t) => {
    const askedToKeep = () => {
      navigator.storage.persist = () => Promise.resolve(window.askedToKeep = (window.askedToKeep ?? 0) + 1);
    };
    const phone = await browser.open(t, { before: askedToKeep });
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    await reachMainMenu(twins);
    await twins.tap({ x: 0.5, y: 0.98 });
    await phone.until(soundIs, 'running');
    assert.ok(await phone.page.evaluate(() => document.fullscreenElement !== null));
    // The browser is asked once, at the first touch, to keep the progress for good.
    assert.equal(await phone.page.evaluate(() => window.askedToKeep), 1);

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

    // The canvas takes the size that the browser has laid out by the next frame, in no more pixels than the art has
    // detail for.
    const fills = (width, height) => phone.until(([wide, high]) => {
      runFrames(1);
      const canvas = document.querySelector('#game');
      return canvas.width === wide && canvas.height === high;
    }, [width, height]);
    await phone.page.setViewportSize({ width: 1280, height: 800 });
    await fills(1920, 1200);
    await phone.page.setViewportSize(phone.device.viewport);
    await fills(1688, 780);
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
    assert.deepEqual(phone.errors, []);
  });

  await suite.test('starts offline, or on a line that answers nothing, from its second launch, with the progress kept', async (t) => {
    browser.server.paths = [];
    const phone = await browser.open(t);
    const data = await temporaryFolder(t);
    await keepProgress(phone, await Twins.start(phone, t, data), data);
    await untilCached(phone, siteFiles);
    // The program and the assets are the most of the download, and the page's download fills the cache.
    assert.deepEqual(browser.server.paths.filter((path) => path.endsWith('.bin')).sort(), downloads.sort());
    await phone.page.context().setOffline(true);
    await phone.relaunch();
    await expectChapters(await Twins.start(phone, t, data), 'phone-chapters-offline');
    assert.deepEqual(phone.errors, []);

    // Nor does it wait for a line that answers nothing.
    await phone.page.context().setOffline(false);
    browser.server.silent = true;
    t.after(() => { browser.server.silent = false; });
    await phone.relaunch();
    await expectChapters(await Twins.start(phone, t, data), 'phone-chapters-silent');
    assert.deepEqual(phone.errors, []);
  });

  await suite.test('plays where the browser has no room to keep it, and says that it will not start offline', async (t) => {
    // As on a phone with a nearly full disk: not even the program has room.
    const quota = 100000;
    const phone = await browser.open(t, { quota });
    for (const visit of ['first', 'return']) {
      if (visit === 'return') await phone.load();
      assert.equal(await phone.trouble(), null, visit);
      const twins = await Twins.start(phone, t, await temporaryFolder(t));
      await twins.wait(2);
      const told = await twins.differenceFromDriver(`phone-not-offline-${visit}`);
      assert.ok(told > 0.002, `${visit}: ${100 * told}% of the page differs from the driver's picture`);
      // Said once, though no file of the version was kept.
      await reachMainMenu(twins);
      await twins.expectSamePicture(`phone-menu-not-offline-${visit}`);
    }
    assert.deepEqual(phone.errors, []);

    // It is told in the logo's frames, which a phone runs while the menu's delivery brings the words to say it with.
    t.after(() => (browser.server.trickle = null));
    browser.server.trickle = `/${published.deliveries[1].file}`;
    const early = await browser.open(t, { quota, early: true });
    while (!(await early.evaluate(() => performance.getEntriesByName('delivered menu').length > 0))) {
      await early.frames(1);
    }
    await early.frames(60);
    assert.equal(await early.trouble(), null);
    assert.deepEqual(early.errors, []);
  });

  await suite.test('plays its version while it fetches the next, and plays that from the next launch', async (t) => {
    const phone = await browser.open(t);
    await untilCached(phone, siteFiles);
    const title = () => phone.page.title();
    t.after(() => { browser.server.site = `${build}/web`; });

    // A server that sends the new version's one new file wrong, or not at all.
    const stale = (site) => appendFile(`${site}/index.html`, ' ');
    const missing = (site) => rm(`${site}/index.html`);
    for (const [name, spoil] of Object.entries({ stale, missing })) {
      browser.server.site = await nextVersion(t, `Trunvale, ${name}`, spoil);
      assert.equal(await lookForUpdate(phone), 'redundant');
      await phone.relaunch();
      assert.equal(await title(), 'Trunvale');
    }

    browser.server.site = await nextVersion(t, 'Trunvale, next');
    assert.equal(await lookForUpdate(phone), 'installed');
    // The page that is open plays on as it was.
    await phone.frames(60);
    assert.ok(await phone.page.evaluate(() => wantsFrames()));
    assert.equal(await title(), 'Trunvale');
    await phone.relaunch();
    assert.equal(await title(), 'Trunvale, next');
    await untilCached(phone, siteFiles);
    assert.deepEqual(phone.errors, []);
  });

  await suite.test('is played in one tab at a time, with locks or without', async (t) => {
    const says = (tab) => tab.page.evaluate(() => document.querySelector('#elsewhere:not([hidden]) p')?.textContent);
    // As on an address that is not a secure context.
    const withoutLocks = () => delete Navigator.prototype.locks;
    for (const before of [undefined, withoutLocks]) {
      const first = await browser.open(t, { before });
      // Past the frame that takes the loading bar away, a tab wants frames only to play.
      await first.frames(1);
      const second = await first.openTab();
      assert.equal(await says(second), 'Trunvale is open in another tab.');
      assert.equal(await second.page.evaluate(() => wantsFrames()), false);
      // It waits without the program and the assets, which a phone has little memory for twice.
      assert.deepEqual(second.requests.filter((url) => url.endsWith('.bin')), []);

      await second.page.click('#elsewhere button');
      await second.until(() => wantsFrames());
      await second.frames(1);
      await first.until(() => !wantsFrames());
      assert.equal(await says(first), 'Trunvale is now open in another tab.');

      await Promise.all([first.page.waitForEvent('load'), first.page.click('#elsewhere button')]);
      await first.until(() => wantsFrames());
      await second.until(() => !wantsFrames());
      assert.equal(await says(second), 'Trunvale is now open in another tab.');

      // A tab that waits takes the game by itself once the tab that played has closed.
      const third = await first.openTab();
      assert.equal(await says(third), 'Trunvale is open in another tab.');
      await first.page.close();
      await third.until(() => wantsFrames());
      assert.equal(await says(third), undefined);
      assert.equal(await says(second), 'Trunvale is now open in another tab.');
    }
  });

  await suite.test('takes the lock of a tab that answers no more', async (t) => {
    // As a tab that has just closed, whose lock the browser has yet to give back.
    const first = await browser.open(t);
    await first.frames(1);
    await first.evaluate(() => { BroadcastChannel.prototype.postMessage = () => {}; });
    const second = await first.openTab();
    await second.until(() => wantsFrames());
    await first.until(() => !wantsFrames());
    assert.deepEqual([...first.errors, ...second.errors], []);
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
    t.after(() => Object.assign(browser.server, { site: `${build}/web`, cut: null }));
    browser.server.cut = `/${logo}`;
    assert.match(await (await browser.open(t)).trouble(), /could not be downloaded/);
    browser.server.cut = null;
    // A server that sends a file of another build, where unpacking it alone would not show the fault.

    browser.server.site = await nextVersion(t, 'Trunvale', (site) => writeFile(`${site}/${logo}`, gzipSync('old')));
    assert.match(await (await browser.open(t)).trouble(), /could not be downloaded/);
  });

  await suite.test('holds the logo until the menu has arrived, and says so when a delivery is cut short', async (t) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const late = (route) => held.then(() => route.continue());
    t.after(() => (browser.server.trickle = null));
    browser.server.trickle = `/${published.deliveries[1].file}`;
    const phone = await browser.open(t, { early: true, route: ['**/menu.*.bin', late] });
    const shown = (scene) => phone.page.evaluate((name) => performance.getEntriesByName(`scene ${name}`).length > 0, scene);
    await phone.frames(60 * 20);
    assert.ok(await shown('LogoScene'));
    assert.ok(!(await shown('IniciScene')));
    release();
    // Frames go on while the menu's files arrive, and the logo reads each ahead as it comes.
    while (!(await phone.evaluate(() => performance.getEntriesByName('delivered menu').length > 0))) {
      await phone.frames(1);
    }
    await phone.frames(60 * 5);
    assert.ok(await shown('IniciScene'));
    assert.deepEqual(phone.errors, []);

    const cut = async (route) => {
      const whole = await route.fetch();
      await route.fulfill({ response: whole, body: (await whole.body()).subarray(0, 100000) });
    };
    const cutShort = await browser.open(t, { early: true, route: ['**/menu.*.bin', cut] });
    await cutShort.until(() => !document.querySelector('#trouble').hidden);
    assert.match(await cutShort.trouble(), /could not be downloaded/);
  });

  await suite.test('shows how far the race has come when the comic before it is over first', async (t) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const late = (route) => held.then(() => route.continue());
    const phone = await browser.open(t, { device: tablet, early: true, route: ['**/race.*.bin', late] });
    await phone.until(() => performance.getEntriesByName('delivered launch').length > 0);
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    const coming = published.deliveries.filter(({ name }) => ['race', 'rest'].includes(name));
    await twins.ask(`hold ${coming.flatMap(({ files }) => files).join(' ')}`);
    await reachMainMenu(twins);
    const percent = async () => (await twins.ask('ui')).labels.find(({ name }) => name === 'textPercentatgeCursa');
    await twins.pressUntil(onwards, percent);
    await twins.wait(1);
    await twins.expectSamePicture('tablet-comic-waits');

    release();
    const shown = () => performance.getEntriesByName('scene SampleScene').length > 0;
    for (let frames = 0; !(await phone.evaluate(shown)); frames += 10) {
      assert.ok(frames < 60 * 60, 'the race did not follow its files');
      await phone.frames(10);
    }
    assert.deepEqual(phone.errors, []);
  });
});
