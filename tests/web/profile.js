// Where the long frames of the page go, from the logo into the menu, on a phone's good line and slow processor. It
// samples the page's processor work and prints, for each frame callback over 60 ms, the functions that took the most.
// It prints figures; it is not a test. The program's own functions have names only in a build linked with
// --profiling-funcs.
//   node profile.js [SITE]   SITE is a built page, build/web unless given.

import { chromium } from 'playwright-core';
import { measuring, phone, serve } from './phone.js';

const longFrame = 60;
const shown = 25;

/** Runs in the page: frame callbacks have a name of their own to find them by in the samples. */
function nameFrames() {
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => request(function frameCallback(time) {
    callback(time);
  });
}

async function record(site) {
  const server = await serve();
  if (site) server.site = site;
  const browser = await chromium.launch(measuring);
  const context = await browser.newContext({ ...phone, isMobile: true, hasTouch: true, locale: 'en-GB' });
  const page = await context.newPage();
  await page.addInitScript(nameFrames);
  const protocol = await context.newCDPSession(page);
  await protocol.send('Network.enable');
  await protocol.send('Network.emulateNetworkConditions',
    { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 });
  await protocol.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await protocol.send('Profiler.enable');
  await protocol.send('Profiler.setSamplingInterval', { interval: 500 });
  await protocol.send('Profiler.start');
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName('scene IniciScene').length > 0, null,
    { timeout: 240_000, polling: 100 });
  await page.waitForTimeout(4000);
  const { profile } = await protocol.send('Profiler.stop');
  await browser.close();
  server.close();
  return profile;
}

/** The samples in runs, one to a frame callback, each sample with its stack of function names. */
function frames(profile) {
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const parents = new Map(profile.nodes.flatMap((node) => (node.children ?? []).map((child) => [child, node.id])));
  const stackOf = (id) => {
    const names = [];
    for (let at = id; at !== undefined; at = parents.get(at)) names.push(nodes.get(at).callFrame.functionName);
    return names;
  };
  let time = profile.startTime;
  const times = profile.timeDeltas.map((delta) => (time += delta));
  const runs = [];
  let run = null;
  profile.samples.forEach((id, i) => {
    const stack = stackOf(id);
    if (!stack.includes('frameCallback')) return (run = null);
    if (!run) runs.push((run = { start: times[i], samples: [] }));
    const length = (times[i + 1] ?? times[i]) - times[i];
    run.end = times[i] + length;
    run.samples.push({ stack, length });
  });
  // In milliseconds from the start of the profile.
  const since = (at) => (at - profile.startTime) / 1000;
  return runs.map((found) => ({ ...found, start: since(found.start), end: since(found.end) }));
}

function report({ start, end, samples }) {
  const within = new Map();
  const self = new Map();
  const add = (map, name, length) => map.set(name, (map.get(name) ?? 0) + length);
  for (const { stack, length } of samples) {
    for (const name of new Set(stack)) add(within, name, length);
    add(self, stack[0], length);
  }
  const top = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, shown)
    .map(([name, length]) => `    ${(length / 1000).toFixed(0).padStart(4)} ms ${(name || '(anonymous)').slice(0, 140)}`);
  console.log(`\n${(end - start).toFixed(0)} ms at ${(start / 1000).toFixed(1)} s, within:`);
  console.log(top(within).join('\n'));
  console.log('  of its own:');
  console.log(top(self).slice(0, 10).join('\n'));
}

const profile = await record(process.argv[2]);
const found = frames(profile);
console.log(`${found.length} frame callbacks sampled`);
found.filter(({ start, end }) => end - start > longFrame).forEach(report);
