// The rows of the hex list page as the screens built on it read them: where
// a row's text stands and which row a click falls on.
#pragma once

namespace qv {

// y of the text of row r.
int hexrowtexty(int r);
// The row whose click band holds y: each band starts 4 pixels above its
// row's text and is one row high. -1 above the first band and past the last
// row. The list's top and bottom are the caller's to test.
int hexclickrow(int y);

}  // namespace qv
