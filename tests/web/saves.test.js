// How the page keeps the progress: what a launch says that has something to say, in each engine, progress that cannot
// be read, and a browser killed just after a save.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFile, readlink, writeFile } from 'node:fs/promises';
import test from 'node:test';
import { chromium } from 'playwright-core';
import { startDisplay, startSound } from './devices.js';
import { startFirefox } from './gecko.js';
import { asPhone, build, phone as handset, Phone, startBrowser } from './phone.js';
import { guide, onwards, reachChapters, saveFile, temporaryFolder } from './steps.js';
import { Twins } from './twins.js';
import { startWebKit } from './webkit.js';

/** Runs in the page first: what the player is told, as the game's log says it, and whether the menu had arrived. */
function hearNotices() {
  window.told = [];
  const debug = console.debug;
  console.debug = (...values) => {
    for (const line of values.join(' ').split('\n')) {
      if (!line.startsWith('The player is told: ')) continue;
      const menuHere = performance.getEntriesByName('delivered menu').length > 0;
      told.push({ words: line.slice('The player is told: '.length), menuHere });
    }
    debug.apply(console, values);
  };
}

// What browsers do to a page's storage, run in the page first. Firefox, where the site's cookies are blocked, refuses
// the tabs' channel as well.
const unreachable = () => {
  const refuse = () => { throw new DOMException('denied', 'SecurityError'); };
  for (const name of ['localStorage', 'sessionStorage', 'indexedDB']) {
    Object.defineProperty(window, name, { get: refuse });
  }
  window.BroadcastChannel = function () { refuse(); };
};
const noDatabase = () => {
  IDBFactory.prototype.open = () => { throw new DOMException('not here', 'InvalidStateError'); };
};
const noWriting = () => {
  Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
};
// As some browsers do at times, for good.
const silentDatabase = () => {
  IDBFactory.prototype.open = () => ({});
};
// As some private windows have it: no database, and a localStorage that reads but will not write.
const readOnly = [noDatabase, noWriting];
// A site whose storage is full, where every write of the page's fails.
const full = [noWriting, () => {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...values) {
    const request = put.apply(this, values);
    this.transaction.abort();
    return request;
  };
}];

const notKept = 'This browser will not keep your progress.';
const loadedPrevious = 'Your save could not be read, so the one before it was loaded.';
const startedAgain = 'Your save could not be read, so a new game has begun.';
const notSaved = "Your progress could not be saved. We'll try again next time.";

/** A whole save with progress in it, as the game writes one. */
async function wholeSave(t) {
  const data = await temporaryFolder(t);
  const driver = spawn(`${build}/trunvale-drive`, ['--data', data], { stdio: ['pipe', 'ignore', 'ignore'] });
  driver.stdin.end('set capitolsDesbloquejats 1\nset nivellsDesbloquejats 2\nset presentacionsRivalsFetes 2\nsave\n');
  await new Promise((exited) => driver.on('exit', exited));
  return readFile(`${data}/${saveFile}`);
}

// A page of the site that is not the game, where a test can reach the site's storage before the game does.
const blank = 'icon.svg';

/** Runs in the page first: counts the saves that the game makes, as its log tells them. */
function hearSaves() {
  window.saves = 0;
  const debug = console.debug;
  console.debug = (...values) => {
    window.saves += values.join(' ').split('\n').filter((line) => line === 'acabem de guardar!').length;
    debug.apply(console, values);
  };
}

/** Chromium with a profile that it keeps on disk, as a phone's browser does, and a way to kill it as a phone may. */
async function launchKeeping(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    ...asPhone(handset), executablePath: '/usr/bin/chromium', args: ['--autoplay-policy=document-user-activation-required'],
  });
  // The browser names itself in its lock on the profile: host-pid.
  const pid = Number((await readlink(`${profile}/SingletonLock`)).split('-').pop());
  return { context, kill: () => process.kill(pid, 'SIGKILL') };
}

/** The stored value of these files, as the page keeps them. */
const storedFiles = (files) => JSON.stringify(Object.fromEntries(Object.entries(files).map(([name, bytes]) => {
  return [name, Buffer.from(bytes).toString('base64')];
})));

/**
 * Plays the page as a player's browser does until that scene shows, or a second into its first, and gives what the
 * player was told.
 */
async function launch(phone, scene) {
  await phone.load();
  await phone.until((name) => {
    const shown = performance.getEntriesByType('mark').find((mark) => mark.name.startsWith(`scene ${name ?? ''}`));
    const soon = name || performance.now() > shown?.startTime + 1000;
    return (shown && soon) || !document.querySelector('#trouble').hidden;
  }, scene);
  assert.equal(await phone.trouble(), null, JSON.stringify(phone.errors));
  return (await phone.evaluate(() => window.told)).map(({ words }) => words);
}

test('the saved progress in the page', async (suite) => {
  const published = JSON.parse(await readFile(`${build}/web/build.json`, 'utf8'));
  const devices = { display: await startDisplay(), sound: await startSound() };
  suite.after(() => (devices.display.stop(), devices.sound.stop()));
  const damaged = storedFiles({ [saveFile]: 'not a save', [`${saveFile}.previous`]: await wholeSave(suite) });

  await suite.test('says what a launch has to say, on the logo, on a first visit and on a return', { concurrency: true }, async (t) => {
    const conditions = [
      ['storage that cannot be reached', { before: unreachable, says: [notKept] }],
      ['storage that refuses writing', { before: readOnly, says: [notKept] }],
      ['a database that never answers', { before: silentDatabase, says: [notKept] }],
      // Nothing is written at a launch, so a full storage is told at the first save.
      ['a full storage', { before: full, says: [] }],
      ['a damaged save', { stores: { trunvale: damaged }, says: [loadedPrevious] }],
      // The save before is written back in its place, which fails.
      ['a damaged save in a full storage', { before: full, stores: { trunvale: damaged }, says: [loadedPrevious, notSaved] }],
    ];
    const engines = { chromium: startBrowser, firefox: startFirefox, webkit: startWebKit };
    await Promise.all(Object.entries(engines).map(([engine, start]) => t.test(engine, async (t) => {
      const browser = await start(devices);
      t.after(browser.stop);
      // On a slow line, the menu comes well after the logo.
      browser.server.trickle = `/${published.deliveries[1].file}`;
      for (const [condition, { before = [], stores, says }] of conditions) {
        await t.test(condition, async (t) => {
          const phone = await browser.open(t, { asPlayed: true, before: [hearNotices, before], at: blank });
          for (const visit of ['first visit', 'return']) {
            if (stores) await phone.stored(stores);
            assert.deepEqual(await launch(phone, 'IniciScene'), says, visit);
            const late = await phone.evaluate(() => window.told.some(({ menuHere }) => menuHere));
            if (visit === 'first visit') assert.ok(!late, 'told only once the menu had come');
          }
        });
      }
    })));
  });

  const browser = await startBrowser();
  suite.after(browser.stop);

  await suite.test('keeps aside, once, a stored value that it cannot read, and says so', async (t) => {
    for (const [kind, value] of [
      ['not JSON', 'AAEC'], ['cut JSON', damaged.slice(0, 40)], ['an array', '[]'], ['a number', '7'],
      ['bad base64', JSON.stringify({ [saveFile]: '*' })],
    ]) {
      const phone = await browser.open(t, { asPlayed: true, before: hearNotices, at: blank });
      await phone.stored({ trunvale: value });
      assert.deepEqual(await launch(phone), [startedAgain], kind);
      assert.deepEqual(await phone.stored(), { 'trunvale.unreadable': value }, kind);
      assert.deepEqual(await launch(phone), [], `${kind}, told again`);
    }
    // One found later is kept beside the first, which nothing writes over.
    const phone = await browser.open(t, { asPlayed: true, before: hearNotices, at: blank });
    await phone.stored({ trunvale: '7', 'trunvale.unreadable': 'AAEC' });
    await launch(phone);
    assert.deepEqual(await phone.stored(), { 'trunvale.unreadable': 'AAEC', 'trunvale.unreadable.2': '7' });
  });

  await suite.test('loads the save before a damaged one, keeps both, and still has it at the next launch', async (t) => {
    const phone = await browser.open(t, { before: hearNotices, at: blank });
    // Where an earlier version of the page kept it, from where it is moved once.
    await phone.evaluate((value) => localStorage.setItem('trunvale', value), damaged);
    // The driver has the save before as its own, and says nothing.
    const data = await temporaryFolder(t);
    await writeFile(`${data}/${saveFile}`, await wholeSave(t));
    for (const [launch, says] of [['first', [loadedPrevious]], ['next', []]]) {
      await phone.load();
      const twins = await Twins.start(phone, t, data);
      await twins.wait(1);
      const told = (await phone.evaluate(() => window.told)).map(({ words }) => words);
      assert.deepEqual(told, says, `the ${launch} launch`);
      const files = JSON.parse((await phone.stored()).trunvale);
      assert.equal(Buffer.from(files[`${saveFile}.unreadable`], 'base64').toString(), 'not a save');
      assert.ok(files[`${saveFile}.previous`], Object.keys(files));
      assert.equal(await phone.evaluate(() => localStorage.getItem('trunvale')), null);
      if (launch === 'first') continue;
      // A new player would be shown the story here, and not the chapters.
      await reachChapters(twins);
      await twins.expectSamePicture('phone-chapters-previous');
    }
  });

  await suite.test('plays the progress that an earlier version kept, where the database cannot be opened', async (t) => {
    for (const [writes, says] of [[true, []], [false, [notKept]]]) {
      const phone = await browser.open(t, { before: [hearNotices, noDatabase, writes ? [] : noWriting], at: blank });
      const [data, bytes] = [await temporaryFolder(t), await wholeSave(t)];
      await writeFile(`${data}/${saveFile}`, bytes);
      // Not with setItem, which the page may not use.
      await phone.evaluate((value) => { localStorage.trunvale = value; }, storedFiles({ [saveFile]: bytes }));
      await phone.load();
      const twins = await Twins.start(phone, t, data);
      await reachChapters(twins);
      assert.deepEqual((await phone.evaluate(() => window.told)).map(({ words }) => words), says);
      await twins.expectSamePicture(`phone-chapters-${writes ? 'local' : 'read-only'}`);
    }
  });

  await suite.test('tells once of saves that the storage fails to keep, and plays on', async (t) => {
    const phone = await browser.open(t, { before: [hearNotices, full] });
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    const failed = () => phone.errors.filter((line) => line.startsWith('Could not save')).length;
    await twins.pressUntil([...guide, ...onwards], () => failed() > 0);
    // The page says, as the driver with its own data folder does not, that the progress was not saved.
    const told = await twins.differenceFromDriver('phone-unsaved');
    assert.ok(told > 0.002, `${100 * told}% of the page differs from the driver's picture`);
    await twins.pressUntil([...guide, ...onwards], (state) => state.clock > 2);
    await twins.expectSamePicture('phone-race-unsaved');
    assert.deepEqual((await phone.evaluate(() => window.told)).map(({ words }) => words), [notSaved]);
    assert.deepEqual(await phone.stored(), {});
  });

  await suite.test('keeps a save through a browser killed two seconds after it', async (t) => {
    const profile = await temporaryFolder(t);
    const launched = await launchKeeping(profile);
    const phone = await Phone.openIn(launched.context, browser.server.url, { before: hearSaves });
    const twins = await Twins.start(phone, t, await temporaryFolder(t));
    await twins.pressUntil([...guide, ...onwards], () => phone.evaluate(() => window.saves > 0));
    const kept = (await phone.stored()).trunvale;
    assert.ok(JSON.parse(kept)[saveFile], kept);
    await new Promise((later) => setTimeout(later, 2000));
    launched.kill();

    const relaunched = await launchKeeping(profile);
    t.after(() => relaunched.context.close());
    const again = await Phone.openIn(relaunched.context, browser.server.url, { at: blank });
    assert.ok((await again.stored()).trunvale === kept, 'the save made two seconds before the browser was killed is lost');
  });
});
