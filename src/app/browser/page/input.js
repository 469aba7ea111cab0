// Passes fingers, the mouse and the keyboard on to the game.

// By their places on the keyboard, in the order of Key in app/Keys.h.
const keys = [['ArrowUp', 'KeyW'], ['ArrowDown', 'KeyS'], ['Space'], ['KeyC'], ['KeyX'], ['Escape', 'KeyP'], ['Enter']];

/** `call(name, ...values)` calls one of the functions of main.cpp. */
export function listenToInput(canvas, call) {
  const report = (name, event) => {
    const box = canvas.getBoundingClientRect();
    call(name, event.pointerId, (event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height);
  };
  // On the whole page, so that a thumb that lands beside a notch still steers.
  addEventListener('pointerdown', (event) => {
    if (event.button === 0 && !event.target.closest('.cover')) report('touch', event);
  });
  addEventListener('pointermove', (event) => report('drag', event));
  addEventListener('pointerup', (event) => call('lift', event.pointerId));
  addEventListener('pointercancel', (event) => call('cancel', event.pointerId));

  const setKey = (event, isDown) => {
    const key = keys.findIndex((places) => places.includes(event.code));
    if (key >= 0) call('setKey', key, isDown);
  };
  addEventListener('keydown', (event) => !event.ctrlKey && !event.metaKey && setKey(event, true));
  addEventListener('keyup', (event) => setKey(event, false));

  const letGo = () => call('letGo');
  addEventListener('blur', letGo);
  document.addEventListener('visibilitychange', letGo);

  // Safari zooms and shows its magnifier in spite of the style sheet.
  canvas.addEventListener('touchstart', (event) => event.preventDefault(), { passive: false });
  for (const type of ['contextmenu', 'gesturestart']) addEventListener(type, (event) => event.preventDefault());
}

/** Once: whoever leaves the full screen meant to. Browsers allow it as a finger lifts, and some not at all. */
export function goFullScreenOnFirstTouch() {
  addEventListener('touchend', async () => {
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      await screen.orientation.lock('landscape');
    } catch {
      // The game is as playable without.
    }
  }, { once: true });
}
