#include "Support.h"

#include <tavml/OrdnanceDatumXML.h>

namespace TavMLTest {

namespace {

template <class R>
void Readers(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        ReaderFactory::Instance().Register(key, &R::Create);
}

template <class W>
void Writers(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        WriterFactory::Instance().Register(key, &W::Create);
}

}  // namespace

void RegisterAll()
{
    static const bool done = [] {
        Readers<OrdnanceDatumReader>({"Morrowfell::OrdnanceDatum", "Morrowfell::ObservationPoint"});
        Writers<OrdnanceDatumWriter>({"Morrowfell::OrdnanceDatum", "Morrowfell::ObservationPoint"});
        return true;
    }();
    (void)done;
}

}  // namespace TavMLTest
