#pragma once
// Status codes of the host's services. 0 is success; callers test a status only where they
// must react to a failure.
namespace Kx {
enum ErrorStatus : int {
    eOk = 0,
    eInvalidInput = 3,
    eKeyNotFound = 4,
    eDuplicateKey = 5,
    eOutOfRange = 6,
    eNotApplicable = 7,
    eFileAccessError = 8,
    eWrongObjectType = 9,
    // Custom summary-information keys (kxdbValidateCustomSummaryInfoKey).
    eEmptyName = 506,
    eInvalidNameCharacters = 507,
};
}  // namespace Kx
