"""One run of a program as a whole process, for the benchmark scripts:
started in a folder with its output thrown away, timed from start to end,
with its processor time, peak resident memory and exit code."""
import os
import time


def timed_run(program, argv, folder, env=None):
    """Returns (wall seconds, processor seconds, peak resident MB, exit code)."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.chdir(folder)
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        os.execve(program, [program] + argv, env if env is not None else os.environ)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, os.waitstatus_to_exitcode(status)
