# What the tests that run the real program on an X server of their own
# share: waiting for something to happen, and the program copied into a
# folder of its own (its roster is kept beside it).
import os
import shutil
import time


def wait_for(test, seconds, what):
    """The first true value of test(), asked every 50 ms for `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    raise TimeoutError(f'{what}: not within {seconds} s')


def program_copy(program, home):
    """The program and its translations in home/program; its path there."""
    folder = os.path.join(home, 'program')
    os.makedirs(folder)
    shutil.copy2(program, folder)
    translations = os.path.join(os.path.dirname(program), 'translations')
    if os.path.isdir(translations):
        shutil.copytree(translations, os.path.join(folder, 'translations'))
    return os.path.join(folder, os.path.basename(program))
