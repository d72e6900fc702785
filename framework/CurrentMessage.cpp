/*
 * Keeps a stack of messages for each thread, linked through frames that the callers own; scopes
 * must end in reverse order.
 */
#include "framework/CurrentMessage.h"

namespace {
thread_local AfxCurrentMessage* t_current = nullptr;
}

AfxCurrentMessageScope::AfxCurrentMessageScope(AfxCurrentMessage& frame) : m_frame(frame) {
    frame.pPrevious = t_current;
    t_current = &frame;
}

AfxCurrentMessageScope::~AfxCurrentMessageScope() {
    t_current = m_frame.pPrevious;
}

AfxCurrentMessage* AfxGetCurrentMessage() {
    return t_current;
}
