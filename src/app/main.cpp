// SPDX-License-Identifier: MIT
#include <malloc.h>
#include "App.h"

int main(int argc, char** argv) {
    // Pictures and sounds are made in large scratch buffers, many of them on the warm-up
    // thread. With a fixed threshold each large block gets a mapping of its own and goes back
    // to the system when freed; by default the threshold rises past such blocks after the
    // first is freed, and later ones stay with the process, unused, once they are let go.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return app::run(argc, argv);
}
