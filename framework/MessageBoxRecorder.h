#pragma once
// Test seam: records every framework message box instead of showing it, and answers each
// with a fixed button. The previous presenter is back when the recorder goes.
#include <vector>

#include "framework/MessageBox.h"

class AFX_API CMessageBoxRecorder {
public:
    explicit CMessageBoxRecorder(int nAnswer = IDOK);
    ~CMessageBoxRecorder();
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    std::vector<AfxMessageBoxRequest> m_requests;
    int m_nAnswer;

private:
    AfxMessageBoxPresenter m_previous;
};
