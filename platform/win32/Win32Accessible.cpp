// The native controls report their own focus and text changes to the
// system's accessibility interface.
#include "Accessibility.h"

void AccessibleFocusMoved(TWinControl&) {}
void AccessibleEditChanged(TEdit&) {}
