#!/usr/bin/python3
# The keyboard comes back to the main window after every quiz, under a real
# window manager on an X server of its own (Xvfb): Zorvane runs as a pupil
# uses it, a quiz of one problem started, answered and its results left
# with Space, again and again; after each, the main window must have the
# keyboard within a moment, as the next pupil starts typing at once. With
# no window manager the main window must also have it from the start, and a
# window must have it again when one opened over it closes (the teacher's
# window under its grid of the week's facts).
#
#   tst_keyboard_back.py PROGRAM openbox|xfwm4|none CYCLES
#
# Needs Xvfb and xdotool, and the window manager named (scripts/install-deps).
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from xsession import program_copy, wait_for  # noqa: E402

PROGRAM, MANAGER, CYCLES = sys.argv[1], sys.argv[2], int(sys.argv[3])
# Where the main window's controls lie, from its top left corner.
NAME_BOX, COUNT_BOX, START = (316, 38), (409, 223), (426, 280)
# How long the next pupil may wait before typing reaches the name box.
MOMENT = 1.5


def xdotool(*args, check=True):
    result = subprocess.run(['xdotool', *map(str, args)], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError(f'xdotool {" ".join(map(str, args))}: {result.stderr.strip()}')
    return result.stdout.strip()


def windows(name):
    out = xdotool('search', '--onlyvisible', '--name', f'^{name}$', check=False)
    return [int(w) for w in out.split()] if out else []


def focus():
    out = xdotool('getwindowfocus', check=False)
    return int(out) if out.isdigit() else None


def click(window, at, times=1):
    xdotool('mousemove', '--window', window, at[0], at[1])
    xdotool('click', '--repeat', times, '1')


def cycle(main):
    """One quiz; says whether the main window has the keyboard after it."""
    click(main, START)
    drill = wait_for(lambda: [w for w in windows('Zorvane') if w != main], 10, 'the drill')[0]
    wait_for(lambda: focus() == drill, 5, 'the drill with the keyboard')
    xdotool('type', '7')
    xdotool('key', 'Return')
    wait_for(lambda: windows('Results for Ben'), 10, 'the results')
    # "Exit" can be pressed half a second after the results open.
    end = time.monotonic() + 10
    while windows('Results for Ben'):
        if time.monotonic() > end:
            raise TimeoutError('the results did not close on Space')
        xdotool('key', 'space')
        time.sleep(0.1)
    try:
        wait_for(lambda: focus() == main, MOMENT, 'the keyboard back')
        return True
    except TimeoutError:
        return False


def facts_closed():
    """The teacher's window from the keyboard, its facts grid opened over it
    and closed; whether that window has the keyboard again."""
    for key in ('alt+o', 'Return'):  # Switch to Teacher Mode
        xdotool('key', key)
        time.sleep(0.4)
    for key in ('alt+o', 'Return'):  # Teacher Mode Settings
        xdotool('key', key)
        time.sleep(0.4)
    wait_for(lambda: windows('Enter Password'), 10, 'the new password window')
    xdotool('type', 'owl42')
    xdotool('key', 'Tab')
    xdotool('type', 'owl42')
    xdotool('key', 'Return')
    wait_for(lambda: windows('Password'), 10, 'the saved message')
    xdotool('key', 'Return')
    wait_for(lambda: windows('Password'), 10, 'the password prompt')
    time.sleep(0.5)
    xdotool('type', 'owl42')
    xdotool('key', 'Return')
    teacher = wait_for(lambda: windows('Teacher Mode Setting'), 10, "the teacher's window")[0]
    wait_for(lambda: focus() == teacher, 5, "the teacher's window with the keyboard")
    # From the first choice to "Facts...": the boxes and steps, the twelve
    # tables.
    for _ in range(21):
        xdotool('key', 'Tab')
    xdotool('key', 'space')
    grid = wait_for(lambda: windows("This Week's Facts"), 10, 'the facts grid')[0]
    wait_for(lambda: focus() == grid, 5, 'the facts grid with the keyboard')
    xdotool('key', 'Escape')
    try:
        wait_for(lambda: focus() == teacher, MOMENT, "the keyboard back in the teacher's window")
        return True
    except TimeoutError:
        return False


def main():
    home = tempfile.mkdtemp(prefix='zorvane-wm-')
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1280x1024x24',
                             '-nolisten', 'tcp'], stdout=subprocess.PIPE)
    display = ':' + xvfb.stdout.readline().decode().strip()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f'{home}/.config',
               XDG_DATA_HOME=f'{home}/.local/share', XDG_CACHE_HOME=f'{home}/.cache',
               XDG_RUNTIME_DIR=home,
               LANG='C.UTF-8', LANGUAGE='', QT_QPA_PLATFORM='xcb')
    os.environ.update(DISPLAY=display)
    manager = None
    app = None
    try:
        if MANAGER != 'none':
            command = {'openbox': ['openbox'], 'xfwm4': ['xfwm4', '--compositor=off']}[MANAGER]
            manager = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            wait_for(lambda: subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'],
                                            capture_output=True, text=True).stdout.count('#'),
                     20, f'{MANAGER} running')
        app = subprocess.Popen([program_copy(PROGRAM, home)], env=env, cwd=home)
        # A build on a busy machine takes its time to start.
        main_window = wait_for(lambda: windows('Zorvane'), 60, 'the main window')[0]
        wait_for(lambda: focus() == main_window, 5, 'the main window with the keyboard at the start')
        click(main_window, COUNT_BOX, 3)
        xdotool('type', '1')
        click(main_window, NAME_BOX)
        xdotool('type', 'Ben')
        back = sum(cycle(main_window) for _ in range(CYCLES))
        print(f'{MANAGER}: the keyboard back in {back} of {CYCLES} cycles', flush=True)
        facts = facts_closed()
        print(f"{MANAGER}: the keyboard back after the facts grid: {facts}", flush=True)
        return 0 if back == CYCLES and facts else 1
    except (TimeoutError, RuntimeError) as e:
        print(f'{MANAGER}: {e}', flush=True)
        return 1
    finally:
        for p in (app, manager, xvfb):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
