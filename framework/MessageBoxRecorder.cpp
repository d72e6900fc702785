/*
 * Takes the presenter slot on construction and refills it on destruction, so nested recorders must
 * end in reverse order of creation.
 */
#include "framework/MessageBoxRecorder.h"

CMessageBoxRecorder::CMessageBoxRecorder(int nAnswer)
    : m_nAnswer(nAnswer), m_previous(AfxSetMessageBoxPresenter([this](const AfxMessageBoxRequest& request) {
          m_requests.push_back(request);
          return m_nAnswer;
      })) {}

CMessageBoxRecorder::~CMessageBoxRecorder() {
    AfxSetMessageBoxPresenter(std::move(m_previous));
}
