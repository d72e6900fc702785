/*
 * Holds a wide string given by the caller or loaded by id; LoadString reports an empty result as
 * FALSE.
 */
#include "host/KxUiStringExp.h"

#include "framework/StringResource.h"

CKxUiStringExp::CKxUiStringExp() = default;

CKxUiStringExp::CKxUiStringExp(const std::wstring& text) : m_string(text) {}

CKxUiStringExp::~CKxUiStringExp() = default;

BOOL CKxUiStringExp::LoadString(UINT nID) {
    m_string = AfxLoadString(nID);
    return m_string.empty() ? FALSE : TRUE;
}
