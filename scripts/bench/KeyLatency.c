/*
 * Key to repaint latency of a drill screen that is already showing on the X
 * display of $DISPLAY: sends keys through XTest and times each one until the
 * X server reports new drawing (DAMAGE) over the screen's target.
 *
 *   key_latency --window NAME --region X,Y,W,H [--keys N] [--timeout-ms N]
 *
 * NAME is the title of the drill window; the region (window pixels) is where
 * the screen shows its target: the display button of the symbol drill, the
 * on-screen keyboard of the keyboard drill. Only a right key draws a new
 * target, so the probe learns which key each target wants: it reads the region
 * back, and while the picture there is new it tries the Russian keys in turn
 * (the letter keys, then the punctuation of the symbol drill on the Russian
 * layout) until the picture changes; from then on that picture gets its key at
 * once. Only those keys are timed: from the XTest request to the first damage
 * rectangle over the region. The one-second clock redraws its counters
 * elsewhere on the window and does not count. Between keys the probe waits
 * until the window has been quiet for a moment, so each key meets a screen at
 * rest.
 *
 * Prints "<keys timed> <p50 ms> <p90 ms> <p99 ms> <max ms> <keys tried while
 * learning>". Exit status: 0 measured, 1 no window or too few answers, 2 usage
 * or display error.
 */
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <errno.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

/* The keys of the Russian layout that type every target of Рус1 and Рус2:
   the letter keys, then "." and "," (slash), '"' (2), ";" (4), ":" (6). */
struct Press {
    uint32_t keysym;
    int shift;
};
static const struct Press kPresses[] = {
    {'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}, {'e', 0}, {'f', 0}, {'g', 0}, {'h', 0}, {'i', 0},
    {'j', 0}, {'k', 0}, {'l', 0}, {'m', 0}, {'n', 0}, {'o', 0}, {'p', 0}, {'q', 0}, {'r', 0},
    {'s', 0}, {'t', 0}, {'u', 0}, {'v', 0}, {'w', 0}, {'x', 0}, {'y', 0}, {'z', 0}, {'[', 0},
    {']', 0}, {';', 0}, {'\'', 0}, {',', 0}, {'.', 0}, {'/', 0}, {'/', 1}, {'2', 1}, {'4', 1},
    {'6', 1},
};
#define PRESS_COUNT (int)(sizeof kPresses / sizeof kPresses[0])
#define SHIFT_L 0xffe1

struct Probe {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_window_t window;
    uint8_t damage_event;
    int16_t rx, ry;
    uint16_t rw, rh;
    xcb_keycode_t codes[PRESS_COUNT];
    xcb_keycode_t shift;
};

/* The keycode whose first keysym is keysym; 0 when none. */
static xcb_keycode_t keycode_of(xcb_connection_t* c, uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, (xcb_keycode_t)first, (uint8_t)count), NULL);
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i)
        if (syms[i * map->keysyms_per_keycode] == keysym)
            found = (xcb_keycode_t)(first + i);
    free(map);
    return found;
}

static int title_is(xcb_connection_t* c, xcb_window_t w, const char* name) {
    xcb_intern_atom_reply_t* utf8 = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "UTF8_STRING"), NULL);
    xcb_intern_atom_reply_t* net = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 12, "_NET_WM_NAME"), NULL);
    int same = 0;
    if (utf8 && net) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, net->atom, utf8->atom, 0, 256), NULL);
        if (p) {
            const int n = xcb_get_property_value_length(p);
            same = n == (int)strlen(name) && memcmp(xcb_get_property_value(p), name, (size_t)n) == 0;
            free(p);
        }
    }
    free(utf8);
    free(net);
    return same;
}

/* The mapped top-level window titled name; XCB_NONE when there is none. */
static xcb_window_t find_window(xcb_connection_t* c, xcb_window_t root, const char* name) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), NULL);
    if (!tree)
        return XCB_NONE;
    xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t found = XCB_NONE;
    for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0 && found == XCB_NONE; --i) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), NULL);
        const int viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        if (viewable && title_is(c, children[i], name))
            found = children[i];
    }
    free(tree);
    return found;
}

/* FNV-1a over the region's pixels. */
static uint64_t region_hash(struct Probe* p) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        p->c, xcb_get_image(p->c, XCB_IMAGE_FORMAT_Z_PIXMAP, p->window, p->rx, p->ry, p->rw, p->rh, ~0u), NULL);
    uint64_t h = 1469598103934665603ull;
    if (!image)
        return 0;
    const uint8_t* bytes = xcb_get_image_data(image);
    const int n = xcb_get_image_data_length(image);
    for (int i = 0; i < n; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    free(image);
    return h;
}

static int over_region(const struct Probe* p, const xcb_rectangle_t* r) {
    return r->x < p->rx + p->rw && r->x + r->width > p->rx && r->y < p->ry + p->rh && r->y + r->height > p->ry;
}

/* Waits for damage until timeout_ms or, with quiet_ms > 0, until none came for
   quiet_ms. Returns the time of the first rectangle over the region, -1 when
   none came. */
static double wait_damage(struct Probe* p, double timeout_ms, double quiet_ms, int stop_at_region) {
    const double start = now_ms();
    double last = start;
    double hit = -1;
    struct pollfd fd = {xcb_get_file_descriptor(p->c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(p->c))) {
            if ((event->response_type & 0x7f) == p->damage_event + XCB_DAMAGE_NOTIFY) {
                const xcb_damage_notify_event_t* d = (const xcb_damage_notify_event_t*)event;
                last = now_ms();
                if (hit < 0 && over_region(p, &d->area))
                    hit = last;
            }
            free(event);
        }
        if (hit >= 0 && stop_at_region)
            return hit;
        const double t = now_ms();
        if (t - start >= timeout_ms || (quiet_ms > 0 && t - last >= quiet_ms))
            return hit;
        if (xcb_connection_has_error(p->c))
            return -1;
        const double until_quiet = quiet_ms > 0 ? quiet_ms - (t - last) : timeout_ms;
        const double until_end = timeout_ms - (t - start);
        const double wait = until_quiet < until_end ? until_quiet : until_end;
        poll(&fd, 1, (int)wait + 1);
    }
}

static void send_key(struct Probe* p, int index) {
    const struct Press* press = &kPresses[index];
    if (press->shift)
        xcb_test_fake_input(p->c, XCB_KEY_PRESS, p->shift, XCB_CURRENT_TIME, p->root, 0, 0, 0);
    xcb_test_fake_input(p->c, XCB_KEY_PRESS, p->codes[index], XCB_CURRENT_TIME, p->root, 0, 0, 0);
    xcb_test_fake_input(p->c, XCB_KEY_RELEASE, p->codes[index], XCB_CURRENT_TIME, p->root, 0, 0, 0);
    if (press->shift)
        xcb_test_fake_input(p->c, XCB_KEY_RELEASE, p->shift, XCB_CURRENT_TIME, p->root, 0, 0, 0);
    xcb_flush(p->c);
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double quantile(const double* sorted, int n, double q) {
    int i = (int)(q * (n - 1) + 0.5);
    return sorted[i < n ? i : n - 1];
}

#define MAX_TARGETS 128
#define QUIET_MS 25
#define LEARN_TIMEOUT_MS 120

static int usage(void) {
    fprintf(stderr, "usage: key_latency --window NAME --region X,Y,W,H [--keys N] [--timeout-ms N]\n");
    return 2;
}

static int setup(struct Probe* p, const char* name, double timeout_ms) {
    int screen_number = 0;
    p->c = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(p->c)) {
        fprintf(stderr, "key_latency: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(p->c));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&it);
    p->root = it.data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(p->c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(p->c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        fprintf(stderr, "key_latency: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(p->c, xcb_damage_query_version(p->c, 1, 1), NULL));
    p->damage_event = damage->first_event;
    for (int i = 0; i < PRESS_COUNT; ++i)
        if (!(p->codes[i] = keycode_of(p->c, kPresses[i].keysym))) {
            fprintf(stderr, "key_latency: no key for keysym 0x%x\n", kPresses[i].keysym);
            return 2;
        }
    p->shift = keycode_of(p->c, SHIFT_L);
    const double start = now_ms();
    while ((p->window = find_window(p->c, p->root, name)) == XCB_NONE) {
        if (now_ms() - start > timeout_ms) {
            fprintf(stderr, "key_latency: no window titled %s\n", name);
            return 1;
        }
        poll(NULL, 0, 50);
    }
    xcb_damage_create(p->c, xcb_generate_id(p->c), p->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(p->c);
    return 0;
}

int main(int argc, char** argv) {
    const char* name = NULL;
    int keys = 2000;
    double timeout_ms = 10000;
    struct Probe p = {0};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--window") == 0 && i + 1 < argc)
            name = argv[++i];
        else if (strcmp(argv[i], "--region") == 0 && i + 1 < argc) {
            int x, y, w, h;
            if (sscanf(argv[++i], "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0)
                return usage();
            p.rx = (int16_t)x, p.ry = (int16_t)y, p.rw = (uint16_t)w, p.rh = (uint16_t)h;
        } else if (strcmp(argv[i], "--keys") == 0 && i + 1 < argc)
            keys = atoi(argv[++i]);
        else if (strcmp(argv[i], "--timeout-ms") == 0 && i + 1 < argc)
            timeout_ms = atof(argv[++i]);
        else
            return usage();
    }
    if (!name || p.rw == 0 || keys <= 0)
        return usage();
    const int status = setup(&p, name, timeout_ms);
    if (status)
        return status;

    uint64_t known[MAX_TARGETS];
    int key_of[MAX_TARGETS];
    int targets = 0;
    double* samples = malloc(sizeof(double) * (size_t)keys);
    int timed = 0, learning = 0, next_try = 0, misses = 0;
    wait_damage(&p, timeout_ms, QUIET_MS, 0);
    const double begin = now_ms();
    while (timed < keys && misses < 50 && now_ms() - begin < 600000) {
        const uint64_t before = region_hash(&p);
        int t = 0;
        while (t < targets && known[t] != before)
            ++t;
        if (t < targets) {
            const double sent = now_ms();
            send_key(&p, key_of[t]);
            const double hit = wait_damage(&p, timeout_ms, 0, 1);
            wait_damage(&p, timeout_ms, QUIET_MS, 0);
            if (hit >= 0 && region_hash(&p) != before)
                samples[timed++] = hit - sent;
            else
                ++misses; /* the picture did not change: forget what it was thought to want */
            if (hit < 0 || region_hash(&p) == before)
                known[t] = known[--targets], key_of[t] = key_of[targets];
            continue;
        }
        const int k = next_try;
        next_try = (next_try + 1) % PRESS_COUNT;
        ++learning;
        send_key(&p, k);
        wait_damage(&p, LEARN_TIMEOUT_MS, QUIET_MS, 0);
        if (region_hash(&p) != before && targets < MAX_TARGETS) {
            known[targets] = before;
            key_of[targets++] = k;
        }
    }
    if (timed < keys / 2) {
        fprintf(stderr, "key_latency: only %d of %d keys answered (%d learning)\n", timed, keys, learning);
        return 1;
    }
    qsort(samples, (size_t)timed, sizeof(double), by_value);
    printf("%d %.2f %.2f %.2f %.2f %d\n", timed, quantile(samples, timed, 0.5), quantile(samples, timed, 0.9),
           quantile(samples, timed, 0.99), samples[timed - 1], learning);
    free(samples);
    xcb_disconnect(p.c);
    return 0;
}
