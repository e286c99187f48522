/*
 * Looks the factory function up at run time and keeps the one result in a function-local static.
 */
#include "fonts/DirectWrite.h"

#include "win/ComPtr.h"
#include "win/SystemLibrary.h"

namespace {
using CreateFactory = HRESULT(WINAPI*)(DWRITE_FACTORY_TYPE, REFIID, IUnknown**);

ComPtr<IDWriteFactory> CreateSharedFactory() {
  ComPtr<IDWriteFactory> factory;
  const auto create = SystemFunction<CreateFactory>(L"dwrite.dll", "DWriteCreateFactory");
  if (create) create(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory), reinterpret_cast<IUnknown**>(factory.Out()));
  return factory;
}
}  // namespace

IDWriteFactory* DirectWriteFactory() {
  // A failed first attempt is kept too: later calls return the same null without trying again.
  static const ComPtr<IDWriteFactory> factory = CreateSharedFactory();
  return factory.get();
}
