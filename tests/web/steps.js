// The ways through the menus that the page's tests share.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';

export const saveFile = 'myDadesGuardadesManager.dat';
export const guide = ['ApretarBotoSeguentExplicacio', 'ApretarBotoTancarExplicacio'];
// What a new player presses on the way to the first race, the latest step first.
export const onwards = [
  'ApretarBotoSkipPrePartida', 'AvancarPaginaComic', 'SeguentConsell', 'ApretarBotoTancar', 'ApretarBotoNivell',
  'ApretarBotoCapitol', 'ApretarBotoMenu_Play', 'ApretarBotoTornarEnrere',
];

export async function temporaryFolder(t) {
  const folder = await mkdtemp(`${tmpdir()}/trunvale-`);
  t.after(() => rm(folder, { recursive: true }));
  return folder;
}

export async function reachMainMenu(twins) {
  await twins.wait(15);
  await twins.pressUntil(['SeguentConsell', 'ApretarBotoTancar'], () => twins.button('ApretarBotoMenu_Play'));
}

/** From a launch to the menu's Play, which shows a player with progress the chapters, and a new player the story. */
export async function reachChapters(twins) {
  await reachMainMenu(twins);
  await twins.tap(await twins.button('ApretarBotoMenu_Play'));
  await twins.wait(1.5);
}
