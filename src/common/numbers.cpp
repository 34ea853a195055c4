#include "numbers.h"
// (being written)
