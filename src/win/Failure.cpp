#include "win/Failure.h"

#include <new>

namespace {
FailureSink currentSink = nullptr;

CallbackObserver& CallbackObserverSlot() {
  static CallbackObserver observer;
  return observer;
}

std::wstring SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // A code the system has no text for still gets a message: 12345 without one becomes "Error
  // 12345".
  std::wstring message = length ? std::wstring(text, length) : L"Error " + std::to_wstring(code);
  // FormatMessageW allocated this buffer, so it is freed here, after the copy.
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  return message;
}
}  // namespace

AppError Win32Error(DWORD code) { return AppError(static_cast<long>(code), SystemMessage(code)); }

void ThrowLastError() { throw Win32Error(GetLastError()); }

AppError ToAppError(std::exception_ptr failure) {
  // Rethrowing is the way to learn the type, so `failure` must not be null. bad_alloc comes before
  // its base std::exception, or it would be reported as an internal error.
  try {
    std::rethrow_exception(failure);
  } catch (const AppError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return Win32Error(ERROR_NOT_ENOUGH_MEMORY);
  } catch (const std::exception& error) {
    const std::string what = error.what();
    return AppError(ERROR_INTERNAL_ERROR,
                    SystemMessage(ERROR_INTERNAL_ERROR) + L" (" + std::wstring(what.begin(), what.end()) + L")");
  } catch (...) {
    return Win32Error(ERROR_INTERNAL_ERROR);
  }
}

void SetFailureSink(FailureSink sink) { currentSink = sink; }

void ReportFailure(std::exception_ptr failure) {
  if (currentSink) currentSink(ToAppError(failure));
}

void SetCallbackObserverForTesting(CallbackObserver observer) { CallbackObserverSlot() = std::move(observer); }

void NoteCallbackForTesting(SystemCallback called) {
  if (CallbackObserverSlot()) CallbackObserverSlot()(called);
}
