// The built page in Firefox, driven over WebDriver BiDi.

import puppeteer from 'puppeteer-core';
import { phone, Phone, serve, takeControl } from './phone.js';

/** Firefox draws WebGL only in a window, so it needs a display, and sounds only with a sound card. */
export async function startFirefox({ display, sound }) {
  const server = await serve();
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: false,
    // Like a phone's browser, it fills the screen, which is the phone's.
    args: ['--kiosk', '--width', String(phone.viewport.width), '--height', String(phone.viewport.height)],
    defaultViewport: null,
    env: { ...process.env, DISPLAY: display.name, PULSE_SERVER: sound.server },
    extraPrefsFirefox: {
      // Without a graphics chip Firefox leaves WebGL off, though it draws in software well enough.
      'webgl.force-enabled': true,
      // As on a phone, where the page hears touch events besides pointer events.
      'dom.w3c_touch_events.enabled': 1,
      'intl.accept_languages': 'en-GB',
      'layout.css.devPixelsPerPx': String(phone.deviceScaleFactor),
    },
  });
  return {
    server,
    open: (test, options) => GeckoPhone.open(browser, server.url, test, options),
    stop: () => browser.close().then(() => server.close()),
  };
}

class GeckoPhone extends Phone {
  #fingers = new Map();

  /** `before`, `asPlayed` and `at` as for Chromium's. */
  static async open(browser, url, test, { device = phone, before, asPlayed, at } = {}) {
    const context = await browser.createBrowserContext();
    test.after(() => context.close());
    const page = await context.newPage();
    const opened = Object.assign(new GeckoPhone(), { page, url, device, asPlayed });
    page.on('console', (message) => message.type() === 'error' && opened.errors.push(message.text()));
    page.on('pageerror', (error) => opened.errors.push(String(error)));
    page.on('request', (request) => opened.requests.push(request.url()));
    for (const script of [asPlayed ? [] : takeControl, before ?? []].flat(Infinity)) await page.evaluateOnNewDocument(script);
    await opened.load({ at });
    return opened;
  }

  until(condition, argument) {
    return this.page.waitForFunction(condition, { polling: 50 }, argument);
  }

  /** Fingers are touch pointers of WebDriver BiDi, which reach the page as pointer and touch events. */
  async touch(id, x, y) {
    const { width, height } = this.device.viewport;
    const [left, top] = [x * width, (1 - y) * height];
    const finger = this.#fingers.get(id);
    if (finger) await finger.move(left, top);
    else this.#fingers.set(id, await this.page.touchscreen.touchStart(left, top));
  }

  async lift(id) {
    await this.#fingers.get(id).end();
    this.#fingers.delete(id);
  }
}
