// The test programs' application object, for as long as a test program
// runs; each test makes and deletes its own forms.
#include "Forms.h"

namespace {

TApplication applicationObject;

} // namespace
