// The built page in WebKit: WebKitGTK's MiniBrowser, driven over W3C WebDriver by WebKitWebDriver.

import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { writeFile } from 'node:fs/promises';
import { phone, Phone, serve, takeControl, waitedFor } from './phone.js';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/** Runs in the page first, as WebDriver cannot listen to its console. */
function keepErrors() {
  window.errorsSeen = [];
  const log = console.error;
  console.error = (...values) => {
    errorsSeen.push(values.join(' '));
    log.apply(console, values);
  };
  addEventListener('error', (event) => errorsSeen.push(String(event.error ?? event.message)));
  addEventListener('unhandledrejection', (event) => errorsSeen.push(String(event.reason)));
}

function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  return new Promise((found) => server.on('listening', () => {
    const { port } = server.address();
    server.close(() => found(port));
  }));
}

/** MiniBrowser needs a display. Classic WebDriver cannot add a script to every page, so the server puts it in. */
export async function startWebKit({ display }) {
  const server = await serve({ prelude: [takeControl, keepErrors] });
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display.name, GDK_SCALE: String(phone.deviceScaleFactor) },
    stdio: 'ignore',
  });
  const started = new Promise((ready, failed) => {
    driver.on('error', (error) => failed(new Error(`WebKitWebDriver cannot start: ${error.message}`)));
    driver.on('spawn', ready);
  });
  await started;
  const webDriver = new WebDriver(`http://127.0.0.1:${port}`);
  return {
    server,
    /** A page with scripts of its own to run first, or with frames of its own, is served apart: see `serve`. */
    async open(test, { before, asPlayed, at } = {}) {
      if (!before && !asPlayed) return WebKitPhone.open(webDriver, server.url, test, { at });
      const apart = await serve({ prelude: [asPlayed ? [] : takeControl, keepErrors, before ?? []] });
      apart.trickle = server.trickle;
      test.after(apart.close);
      return WebKitPhone.open(webDriver, apart.url, test, { asPlayed, at });
    },
    async stop() {
      // Closing its sessions closes the browsers, which the driver would leave behind.
      await Promise.all([...webDriver.sessions].map((session) => session.end()));
      const stopped = new Promise((exited) => driver.on('exit', exited));
      driver.kill();
      await stopped;
      server.close();
    },
  };
}

/** Just the commands of W3C WebDriver that the tests use. */
class WebDriver {
  sessions = new Set();

  constructor(address) {
    this.address = address;
  }

  /** Gives a function that sends commands to a new session. Its `end` may be called again once the session is over. */
  async startSession(capabilities) {
    const { sessionId } = await this.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    const session = (method, path, body) => this.send(method, `/session/${sessionId}${path}`, body);
    session.end = async () => {
      if (this.sessions.delete(session)) await session('DELETE', '');
    };
    this.sessions.add(session);
    return session;
  }

  async send(method, path, body) {
    // The driver listens a moment after it has started.
    for (let tries = 0; ; ++tries) {
      try {
        const response = await fetch(`${this.address}${path}`, {
          method,
          headers: { 'Content-Type': 'application/json' },
          body: body && JSON.stringify(body),
        });
        const { value } = await response.json();
        if (value?.error) throw new Error(`${path}: ${value.error}: ${value.message}`, { cause: 'answered' });
        return value;
      } catch (error) {
        if (error.cause === 'answered' || tries === 50) throw error;
        await new Promise((next) => setTimeout(next, 100));
      }
    }
  }
}

class WebKitPhone extends Phone {
  #session;
  #tab;
  #fingerDown = false;

  static async open(webDriver, url, test, { device = phone, asPlayed, at } = {}) {
    const session = await webDriver.startSession({
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    });
    test.after(session.end);
    const opened = Object.assign(new WebKitPhone(), { url, device, asPlayed });
    opened.#session = session;
    opened.#tab = await session('GET', '/window');
    await opened.#fitWindow();
    await opened.load({ at });
    return opened;
  }

  /** Another tab of the same browser, which its commands switch to. */
  async openTab() {
    const { handle } = await this.#send('POST', '/window/new', { type: 'tab' });
    const tab = Object.assign(new WebKitPhone(), { url: this.url, device: this.device });
    [tab.#session, tab.#tab] = [this.#session, handle];
    await tab.load();
    return tab;
  }

  async close() {
    await this.#send('DELETE', '/window');
    this.#session.tab = null;
  }

  /** Sends a command to this tab. */
  async #send(method, path, body) {
    if (this.#session.tab !== this.#tab) await this.#session('POST', '/window', { handle: this.#tab });
    this.#session.tab = this.#tab;
    return this.#session(method, path, body);
  }

  /** The window is the page and the browser's bar above it. */
  async #fitWindow() {
    const { width, height } = this.device.viewport;
    await this.#send('POST', '/window/rect', { width, height });
    const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
    await this.#send('POST', '/window/rect', { width: 2 * width - innerWidth, height: 2 * height - innerHeight });
  }

  async load({ at } = {}) {
    await this.#send('POST', '/url', { url: `${this.url}${at ?? ''}` });
    if (!this.asPlayed && !at) await this.until(waitedFor, false);
  }

  /** Runs `script` in the page, and gathers the errors that the page has seen so far. */
  async evaluate(script, argument) {
    const { value, errors } = await this.#send('POST', '/execute/async', {
      script: `const done = arguments[1];
        Promise.resolve().then(() => (${script})(arguments[0])).then(
          (value) => done({ value, errors: window.errorsSeen?.splice(0) ?? [] }),
          (error) => done({ value: { thrown: String(error) }, errors: [] }));`,
      args: [argument ?? null],
    });
    this.errors.push(...errors);
    if (value?.thrown) throw new Error(value.thrown);
    return value;
  }

  async until(condition, argument) {
    for (const start = Date.now(); !(await this.evaluate(condition, argument));) {
      if (Date.now() > start + 30000) throw new Error(`timed out waiting for ${condition}`);
      await new Promise((next) => setTimeout(next, 50));
    }
  }

  async screenshot(path) {
    const png = Buffer.from(await this.#send('GET', '/screenshot'), 'base64');
    await writeFile(path, png);
    return png;
  }

  /**
   * WebKitGTK's automation turns a touch pointer into the mouse, so the page hears one mouse button in place of
   * fingers: pointer events with pointerType "mouse" and no touch events.
   */
  async touch(id, x, y) {
    if (id !== 0) throw new Error('WebKitGTK can be touched by one finger only, as a mouse');
    const { width, height } = this.device.viewport;
    const move = { type: 'pointerMove', x: Math.round(x * width), y: Math.round((1 - y) * height) };
    await this.#act(this.#fingerDown ? [move] : [move, { type: 'pointerDown', button: 0 }]);
    this.#fingerDown = true;
  }

  async lift() {
    await this.#act([{ type: 'pointerUp', button: 0 }]);
    this.#fingerDown = false;
  }

  #act(actions) {
    return this.#send('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
    });
  }
}
