#pragma once
// The matrices that the gesture tests of the page put in front of the app.
#include "model/matrix.h"
#include "support/test_host.h"

namespace vornakit::app::testing {

// `columns` columns ("col-0"...) and four rows.
model::Matrix matrixOf(int columns);
// Four columns: 0 holds audio "bass" (row 0), audio "loop" (row 1) and MIDI "keys" (row 2); 1 is
// empty; 2 holds audio "drums" (row 0); 3 is empty.
model::Matrix gestureMatrix();

// The host answers the matrix stream with `matrix` as the instance's complete matrix.
void withMatrix(test::TestHost& host, const model::Matrix& matrix);

}  // namespace vornakit::app::testing
