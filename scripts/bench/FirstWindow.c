/*
 * Starts a program on the X display of $DISPLAY and reports how long it took
 * until its first top-level window was mapped and until something was first
 * drawn into that window, then, after a settling pause, the resident memory
 * of the program and every process it started.
 *
 *   first_window [--settle-ms N] [--timeout-ms N] -- program [arguments...]
 *
 * Prints one line "<ms to the first map> <ms to the first paint> <VmRSS sum
 * in KiB>" and ends the program (its whole process group). Both are seen as
 * they happen: the root window's SubstructureNotify events are selected
 * before the program starts, so no polling interval blurs the time, and every
 * top-level window gets a DAMAGE object as it is created, before it can be
 * mapped or drawn, so the first drawing into the mapped window is reported.
 * Override-redirect windows (menus, tooltips) do not count as a first window.
 *
 * Exit status: 0 measured, 1 the program ended or timed out before a window
 * showed, 2 usage or display error.
 */
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static void sleep_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

/* The parent pid from /proc/<pid>/stat; -1 when unreadable. */
static long parent_of(long pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char buf[1024];
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = '\0';
    /* The command name is in parentheses and may hold spaces: read after the last ')'. */
    char* close = strrchr(buf, ')');
    if (!close)
        return -1;
    char state;
    long ppid;
    if (sscanf(close + 1, " %c %ld", &state, &ppid) != 2)
        return -1;
    return ppid;
}

static long rss_kib(long pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/status", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    char line[256];
    long kib = 0;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kib = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kib;
}

#define MAX_TREE 256

/* VmRSS of pid and all its descendants. */
static long tree_rss_kib(long pid) {
    long tree[MAX_TREE];
    int count = 0;
    tree[count++] = pid;
    int grew = 1;
    while (grew && count < MAX_TREE) {
        grew = 0;
        DIR* proc = opendir("/proc");
        if (!proc)
            break;
        struct dirent* e;
        while ((e = readdir(proc)) && count < MAX_TREE) {
            if (!isdigit((unsigned char)e->d_name[0]))
                continue;
            long p = strtol(e->d_name, NULL, 10);
            int known = 0;
            for (int i = 0; i < count; ++i)
                known |= tree[i] == p;
            if (known)
                continue;
            long pp = parent_of(p);
            for (int i = 0; i < count; ++i) {
                if (tree[i] == pp) {
                    tree[count++] = p;
                    grew = 1;
                    break;
                }
            }
        }
        closedir(proc);
    }
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += rss_kib(tree[i]);
    return sum;
}

static void end_program(pid_t pid) {
    kill(-pid, SIGTERM);
    int gone = 0;
    for (int i = 0; i < 40 && !gone; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            gone = 1;
        else
            sleep_ms(50);
    }
    kill(-pid, SIGKILL); /* what did not end, and anything the program left behind */
    if (!gone)
        waitpid(pid, NULL, 0);
}

static int usage(void) {
    fprintf(stderr, "usage: first_window [--settle-ms N] [--timeout-ms N] -- program [arguments...]\n");
    return 2;
}

int main(int argc, char** argv) {
    long settle_ms = 1000;
    long timeout_ms = 30000;
    int first = 1;
    for (; first < argc; ++first) {
        if (strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (strcmp(argv[first], "--settle-ms") == 0 && first + 1 < argc)
            settle_ms = strtol(argv[++first], NULL, 10);
        else if (strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc)
            timeout_ms = strtol(argv[++first], NULL, 10);
        else
            return usage();
    }
    if (first >= argc)
        return usage();

    int screen_number = 0;
    xcb_connection_t* c = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "first_window: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        fprintf(stderr, "first_window: cannot watch the root window (error %d)\n", error->error_code);
        free(error);
        return 2;
    }

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "first_window: the X server has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("first_window: fork");
        return 2;
    }
    if (pid == 0) {
        setpgid(0, 0);
        close(xcb_get_file_descriptor(c));
        execvp(argv[first], argv + first);
        perror("first_window: exec");
        _exit(127);
    }
    setpgid(pid, pid);

    double mapped = -1;
    double painted = -1;
    xcb_window_t first_window = XCB_NONE;
    struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (painted < 0) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(c))) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_create_notify_event_t* create = (const xcb_create_notify_event_t*)event;
                if (!create->override_redirect && create->parent == root) {
                    xcb_damage_create(c, xcb_generate_id(c), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
                const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
                if (!map->override_redirect) {
                    mapped = now_ms();
                    first_window = map->window;
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0 && painted < 0) {
                const xcb_damage_notify_event_t* notify = (const xcb_damage_notify_event_t*)event;
                if (notify->drawable == first_window)
                    painted = now_ms();
            }
            free(event);
        }
        if (painted >= 0)
            break;
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "first_window: lost the display\n");
            end_program(pid);
            return 2;
        }
        const double left = (double)timeout_ms - (now_ms() - start);
        if (left <= 0) {
            fprintf(stderr, "first_window: no window %s within %ld ms\n", mapped < 0 ? "mapped" : "painted",
                    timeout_ms);
            end_program(pid);
            return 1;
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "first_window: the program ended before showing a window\n");
            return 1;
        }
        /* Wake at least every 100 ms to notice a program that died. */
        poll(&fd, 1, left < 100 ? (int)left + 1 : 100);
    }

    sleep_ms(settle_ms);
    const long rss = tree_rss_kib(pid);
    printf("%.1f %.1f %ld\n", mapped - start, painted - start, rss);
    fflush(stdout);
    end_program(pid);
    xcb_disconnect(c);
    return 0;
}
