// A screen without a monitor, for the browsers that draw WebGL only in a window.

import { spawn } from 'node:child_process';
import { phone } from './phone.js';

/**
 * Starts Xvfb on a display number that it chooses itself, and gives that display's name. The screen is the phone's,
 * in its pixels, so that the page fills the same pixels when it goes full screen.
 */
export function startDisplay() {
  const { viewport, deviceScaleFactor: scale } = phone;
  const screen = `${viewport.width * scale}x${viewport.height * scale}x24`;
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let complaint = '';
  xvfb.stderr.on('data', (text) => { complaint += text; });
  return new Promise((started, failed) => {
    xvfb.on('error', (error) => failed(new Error(`Xvfb cannot start: ${error.message}`)));
    xvfb.on('exit', (code) => failed(new Error(`Xvfb stopped (${code}): ${complaint.trim().split('\n').pop()}`)));
    xvfb.stdio[3].once('data', (number) => started({ name: `:${String(number).trim()}`, stop: () => xvfb.kill() }));
  });
}
