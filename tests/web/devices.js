// A screen and a sound card without the hardware, for the browsers that need them.

import { spawn } from 'node:child_process';
import { access, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { phone } from './phone.js';

/** Starts a program that runs until `stop`, and gives it once it has started. */
function startProgram(command, args, options) {
  const program = spawn(command, args, options);
  return new Promise((started, failed) => {
    program.on('error', (error) => failed(new Error(`${command} cannot start: ${error.message}`)));
    program.on('spawn', () => started(program));
  });
}

/**
 * Starts Xvfb on a display number that it chooses itself, and gives that display's name. The screen is the phone's,
 * in its pixels, so that the page fills the same pixels when it goes full screen.
 */
export async function startDisplay() {
  const { viewport, deviceScaleFactor: scale } = phone;
  const screen = `${viewport.width * scale}x${viewport.height * scale}x24`;
  const xvfb = await startProgram('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((started, failed) => {
    xvfb.on('exit', (code) => failed(new Error(`Xvfb stopped at once (${code})`)));
    xvfb.stdio[3].once('data', (number) => started({ name: `:${String(number).trim()}`, stop: () => xvfb.kill() }));
  });
}

/** A sound server of its own, whose one output plays to nobody. Gives the address for PULSE_SERVER. */
export async function startSound() {
  const folder = await mkdtemp(`${tmpdir()}/trunvale-sound-`);
  const pulseAudio = await startProgram('pulseaudio', [
    '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes', '-n',
    '-L', 'module-null-sink', '-L', `module-native-protocol-unix auth-anonymous=1 socket=${folder}/native`,
  ], { stdio: 'ignore', env: { ...process.env, PULSE_RUNTIME_PATH: folder } });
  const stopped = new Promise((exited) => pulseAudio.on('exit', exited));
  for (let tries = 0; !(await access(`${folder}/native`).then(() => true, () => false)); ++tries) {
    if (tries === 50) throw new Error('pulseaudio opens no socket');
    await new Promise((next) => setTimeout(next, 100));
  }
  return {
    server: `unix:${folder}/native`,
    stop: () => (pulseAudio.kill(), stopped.then(() => rm(folder, { recursive: true }))),
  };
}
