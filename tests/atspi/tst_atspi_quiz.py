#!/usr/bin/python3
# A quiz as a blind pupil takes it, heard from the AT-SPI bus: Zorvane runs
# on its own X server (Xvfb) in this D-Bus session, with the accessibility
# bridge on; this script listens to the bus as a screen reader does and
# drives the program with the keyboard and the buttons' actions. It checks
# that the object with the focus carries each verdict and the next
# question, that "Time is up" and the figures are on the focused "Exit" when
# the results open, and that the name box has the focus again afterwards;
# that a text box answers for the word at its end and is read whole; that
# switching to teacher mode is said on the name box; and that a password
# typed reaches the bus as bullets only.
#
# Run under dbus-run-session, with the program as its argument and the
# language as an optional second ("de" for German). Needs Xvfb, xdotool,
# python3-gi and gir1.2-atspi-2.0 (scripts/install-deps).
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import xsession  # noqa: E402

PROGRAM = sys.argv[1]
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else 'en'
WORDS = {
    'en': {'name': 'Your name', 'answer': 'Your answer', 'start': 'Start Quiz',
           'time': 'Time in seconds', 'count': 'Number of problems', 'exit': 'Exit',
           'right': 'Correct', 'sorry': 'Sorry, {a} times {b} is {p}', 'times': ' times ',
           'up': 'Time is up', 'figures': 'Current Statistics: Total Correct 1',
           'switch': 'Switch to Teacher Mode', 'teacher': 'Teacher mode is on',
           'settings': 'Teacher Mode Settings', 'password': 'Password:'},
    'de': {'name': 'Dein Name', 'answer': 'Deine Antwort', 'start': 'Test starten',
           'time': 'Zeit in Sekunden', 'count': 'Anzahl der Aufgaben', 'exit': 'Fertig',
           'right': 'Richtig', 'sorry': 'Leider falsch, {a} mal {b} ist {p}', 'times': ' mal ',
           'up': 'Die Zeit ist um', 'figures': 'Dieser Test: Richtig 1',
           'switch': 'In den Lehrermodus wechseln', 'teacher': 'Der Lehrermodus ist an',
           'settings': 'Einstellungen im Lehrermodus', 'password': 'Passwort:'},
}[LANGUAGE]

heard = []    # what a screen reader reads: the focused object's changes
# By hand, beside a screen reader: seconds to wait after each step, as a
# child would, so that the reader has finished speaking.
PACE = float(os.environ.get('ZORVANE_ATSPI_PACE', '0'))
failures = []
# The texts of name and description changes of the focused object.
spoken = []
# What a password box tells the bus of each character typed into it.
typed = []


def said(accessible):
    """The focused object as a screen reader reads it."""
    try:
        name = accessible.get_name()
        role = accessible.get_role_name()
        description = accessible.get_description()
    except GLib.Error:
        return None
    return f'{name} {role}' + (f'. {description}' if description else '')


def on_event(event):
    if event.type.startswith('object:text-changed:insert'):
        try:
            if event.source.get_role_name() == 'password text':
                typed.append(event.any_data)
        except GLib.Error:
            pass
        return
    try:
        focused = event.source.get_state_set().contains(Atspi.StateType.FOCUSED)
    except GLib.Error:
        return
    if event.type.startswith('object:state-changed:focused') and event.detail1 == 1:
        line = said(event.source)
    elif event.type.startswith('object:property-change:accessible-') and focused:
        # Orca speaks a new name or description of the focused object from
        # the event's own text (its onNameChanged); an event that carries
        # anything else is not spoken at all.
        if isinstance(event.any_data, str) and event.any_data:
            spoken.append(event.any_data)
            print('spoken:', event.any_data, flush=True)
        line = said(event.source)
    else:
        return
    if line and (not heard or heard[-1] != line):
        heard.append(line)
        print('heard:', line, flush=True)


def wait_for(test, seconds, what):
    try:
        return xsession.wait_for(test, seconds, what)
    except TimeoutError:
        failures.append(f'not heard within {seconds} s: {what}')
        raise


def heard_line(text):
    return lambda: next((line for line in heard if text in line), None)


def spoken_line(text):
    return lambda: next((line for line in spoken if line.startswith(text)), None)


def find(node, role, name):
    try:
        if node.get_role_name() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                found = find(child, role, name)
                if found:
                    return found
    except GLib.Error:
        pass
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == 'Zorvane':
            return child
    return None


def exited(app):
    failures.append(f'Zorvane ended with exit code {app.returncode} before it was on the bus')
    raise TimeoutError('Zorvane ended')


def key(*args):
    subprocess.run(['xdotool', *args], check=True)
    if PACE and args[0] == 'key':
        time.sleep(PACE)


def point_at(accessible):
    # Without a window manager the keyboard goes to the window under the
    # pointer.
    e = accessible.get_extents(Atspi.CoordType.SCREEN)
    key('mousemove', str(e.x + e.width // 2), str(e.y + e.height // 2))


def question():
    """The question the focused answer box carries now: (a, b)."""
    line = heard[-1]
    last = line.split('. ')[-1].replace(' text', '')
    a, b = last.split(WORDS['times'])
    return int(a.split()[-1]), int(b.split()[0])


def drive(loop, app):
    try:
        # A build with sanitizers on a busy machine takes its time to start.
        zorvane = wait_for(lambda: program() if app.poll() is None else exited(app), 90,
                           'Zorvane on the bus')
        frame = wait_for(lambda: find(zorvane, 'frame', 'Zorvane'), 10, 'the main window')
        name = wait_for(lambda: find(frame, 'text', WORDS['name']), 10, 'the name box')
        point_at(name)
        key('click', '1')
        wait_for(heard_line(WORDS['name']), 10, 'the name box focused')
        key('type', 'Ben')
        wait_for(lambda: Atspi.Text.get_text(name, 0, -1) == 'Ben', 5, 'Ben in the name box')
        # What Orca asks on Ctrl+Left at the end of a box (Qt 6.4's own
        # interface never answered), and the runs it reads the value by.
        word = Atspi.Text.get_text_at_offset(name, 3, Atspi.TextBoundaryType.WORD_START)
        if word.content != 'Ben':
            failures.append(f'the word at the end of the name box is {word.content!r}')
        run = Atspi.Text.get_attribute_run(name, 2, False)
        if (run[1], run[2]) != (0, 3):
            failures.append(f'the name box is read as a run of {run[1]} to {run[2]}, not whole')
        # Two limits: ten problems, or three seconds.
        find(frame, 'text', WORDS['time']).set_text_contents(str(3 + int(PACE * 4)))
        time.sleep(PACE)
        find(frame, 'push button', WORDS['start']).do_action(0)
        time.sleep(PACE)
        answer = wait_for(lambda: find(zorvane, 'text', WORDS['answer']), 10, 'the drill')
        point_at(answer)
        wait_for(heard_line(WORDS['answer']), 10, 'the answer box focused')
        a, b = question()
        key('type', str(a * b))
        key('key', 'Return')
        right = wait_for(heard_line(f"{WORDS['right']}. "), 5,
                         'the verdict Correct and the next question')
        a2, b2 = question()
        wait_for(spoken_line(f"{WORDS['right']}. {a2}{WORDS['times']}{b2}"), 5,
                 'the verdict Correct and the next question as the text of a name change')
        key('type', str(a2 * b2 + 1))
        key('key', 'Return')
        wrong = WORDS['sorry'].format(a=a2, b=b2, p=a2 * b2)
        wait_for(heard_line(wrong + '. '), 5, 'the verdict Sorry and the next question')
        wait_for(spoken_line(wrong + '. '), 5,
                 'the verdict Sorry and the next question as the text of a name change')
        # The clock ends the quiz; "Exit" takes the focus with the figures.
        results = wait_for(heard_line(f"{WORDS['exit']} push button. {WORDS['up']}. "),
                           8 + PACE * 4,
                           'Time is up and the figures on Exit')
        if WORDS['figures'] not in results:
            failures.append(f'the figures are missing from: {results}')
        time.sleep(PACE * 2)
        key('key', 'space')
        wait_for(lambda: len(heard) > 0 and WORDS['name'] in heard[-1] and heard[-1], 5,
                 'the name box focused again after the results')
        # Switching the mode is said where the keyboard is.
        find(zorvane, 'menu item', WORDS['switch']).do_action(0)
        wait_for(spoken_line(WORDS['teacher']), 5, 'the switch to teacher mode spoken')
        # A new password (the teacher's settings ask for one at first): the
        # bus carries a bullet for each character typed, never the character.
        # From the keyboard: an action's call over the bus would wait for
        # the dialog it opens. The menu opens on its first item.
        key('key', 'alt+o')
        wait_for(lambda: (lambda item: item and item.get_state_set().contains(
            Atspi.StateType.SHOWING))(find(zorvane, 'menu item', WORDS['settings'])), 5,
            'the Options menu')
        key('key', 'Return')
        box = wait_for(lambda: find(zorvane, 'password text', WORDS['password']), 10,
                       'the password box')
        point_at(box)
        key('click', '1')
        key('type', 'abc1')
        wait_for(lambda: len(''.join(typed)) >= 4, 5, 'the typing in the password box')
        if any(c in ''.join(typed) for c in 'abc1'):
            failures.append(f'the password box told the bus what was typed: {typed}')
        print('typed into the password box, as the bus has it:', ''.join(typed), flush=True)
        key('key', 'Escape')
        # Beside a screen reader: let it read the name box before the end.
        time.sleep(PACE * 2)
        del right
    except (TimeoutError, GLib.Error, AttributeError, ValueError, IndexError) as e:
        if not failures:
            failures.append(f'{type(e).__name__}: {e}')
    finally:
        GLib.idle_add(loop.quit)


def main():
    home = tempfile.mkdtemp(prefix='zorvane-atspi-')
    try:
        program = xsession.program_copy(PROGRAM, home)
        # By hand, beside a screen reader: the display it watches.
        xvfb = None
        if not os.environ.get('ZORVANE_ATSPI_DISPLAY'):
            xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1280x1024x24',
                                     '-nolisten', 'tcp'], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL)
            os.environ['DISPLAY'] = ':' + xvfb.stdout.readline().decode().strip()
        else:
            os.environ['DISPLAY'] = os.environ['ZORVANE_ATSPI_DISPLAY']
        locale = {'en': 'C.UTF-8', 'de': 'de_DE.UTF-8'}[LANGUAGE]
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, 'data'),
                   XDG_CONFIG_HOME=os.path.join(home, 'config'),
                   XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM='xcb',
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LANG=locale, LANGUAGE=LANGUAGE,
                   LC_ALL=locale)
        env.pop('QT_SCALE_FACTOR', None)
        listener = Atspi.EventListener.new(on_event)
        for kind in ('object:state-changed:focused',
                     'object:property-change:accessible-name',
                     'object:property-change:accessible-description',
                     'object:text-changed:insert'):
            listener.register(kind)
        app = subprocess.Popen([program], env=env, cwd=home)
        loop = GLib.MainLoop()
        threading.Thread(target=drive, args=(loop, app), daemon=True).start()
        GLib.timeout_add_seconds(180, loop.quit)
        loop.run()
        app.kill()
        app.wait()
        if xvfb:
            xvfb.kill()
            xvfb.wait()
    finally:
        shutil.rmtree(home, ignore_errors=True)
    print('\n'.join(['', 'What the focused objects said:'] + heard))
    if failures:
        print('\n'.join(['', 'FAIL:'] + failures), file=sys.stderr)
        return 1
    print('\nPASS')
    return 0


if __name__ == '__main__':
    sys.exit(main())
