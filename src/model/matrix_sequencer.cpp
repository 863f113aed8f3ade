/*
 * Instantiates, through a macro, the document support of the sequencer's record types.
 */
#include "model/matrix_sequencer.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(MatrixSequenceEvent, MatrixSequenceInfo, MatrixSequenceData, MatrixSequence,
                               MatrixSequencer)

}  // namespace vornakit::model
