/*
 * Hashes an argument through its label, so equal labels hash alike.
 */
#include "base/Hash.h"

#include "app/Arg.h"

void CHash::Input(const CArg& arg) {
    Input(arg.GetLabel());
}
