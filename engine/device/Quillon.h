#pragma once

#include "engine/device/Core.h"

// The engine object of one Quillon button station, type 2 or 15 as discovery
// passes it: the common device object plus its backup, restore, abort, output
// and production-test commands, and the LED intensity the action system sets.
class CQuillon : public CCore {
public:
    static constexpr const char* c_production_template = "Production Test";

    // Starts the link thread "QuillonThread" once the whole object is built.
    CQuillon(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CQuillon() override;
    CQuillon(const CQuillon&) = delete;
    CQuillon& operator=(const CQuillon&) = delete;

    // Engine thread: abort 394, backup 412, restore 413, toggle 420,
    // production test 422 and the output mask 500; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // A DMX input reply means nothing from this type; every other reply is
    // the device object's.
    void ParseIncomingData(const CCoreCommand& reply) override;

    // Queues 170 GpoToggle for that output.
    void ToggleGpo(unsigned gpo);
    // Queues 168 GpoSetIndividual with the intensity held to 0 to 1.
    void SetLedIntensity(unsigned char led, float intensity);

    // Engine thread. A backup or restore running: the queue is emptied and the
    // device idles; a firmware transfer: the device object's abort request.
    void Abort();
    // State 1 and the requests that fill the backup model's sections; the
    // completion check saves the file.
    void Backup(const std::string& path, unsigned sections);
    // State 2 with the restore list of those sections, the file read as no
    // particular type's.
    void RestoreBackup(const std::string& path, unsigned sections);
    // Brand and label for the branded application variants, then the
    // production-test template.
    void StartProductionTest();
    // Answers the item with the output mask, bit n for output n.
    void AnswerGpo(const CCmdItem& item);
};
