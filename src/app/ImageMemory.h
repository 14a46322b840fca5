// Memory for the window's large images. While a corner of a big window is dragged, the
// table's backing image and the window's own (over 32 MB each at 3840 x 2160) are made anew at
// every size. The C library hands out blocks that large as fresh mappings, whose every page
// faults in again when first touched, which on this kind of virtual machine cost over 100 ms
// a frame at 4K. Kept in the heap instead, a new image reuses memory already touched.
#pragma once

// Call once at the start, before any window.
void reuseLargeImageMemory();
