#pragma once
// The matrices that the gesture tests of the page put in front of the app.
#include "model/matrix.h"

namespace vornakit::test {
class TestHost;
}

namespace vornakit::app::testing {

// `columns` columns ("col-0"...) and four rows.
model::Matrix matrixOf(int columns);
// Four columns: 0 holds audio "bass" (row 0), audio "loop" (row 1) and MIDI "keys" (row 2); 1 is
// empty; 2 holds audio "drums" (row 0); 3 is empty.
model::Matrix gestureMatrix();

// The instance of `host` has `matrix`: each new occasional matrix stream starts with it.
void withMatrix(test::TestHost& host, const model::Matrix& matrix);

}  // namespace vornakit::app::testing
