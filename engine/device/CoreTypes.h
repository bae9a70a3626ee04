#pragma once

#include <cstdint>

// The brand variant of a device.
enum TOem : int32_t {
    omMaker = 0,
    omOem = 1,
    omNorvane = 2,
    omNone = 3,
};

// The device model. The testers (10, 11, 12, 17) are factory test devices.
enum TCoreType : int32_t {
    dtVennix1 = 0,
    dtBramble1 = 1,
    dtQuillon = 2,
    dtDorrit = 3,
    dtSkarn1 = 4,
    dtSkarn2 = 5,
    dtTrellis = 6,
    dtVennix2 = 7,
    dtWelkin = 8,
    dtBramble2 = 9,
    dtBramble2Tester = 10,
    dtTrellisTester = 11,
    dtVennix2Tester = 12,
    dtPennantTouch = 13,
    dtVennix3 = 14,
    dtQuillon2 = 15,
    dtOmbra = 16,
    dtOmbraTester = 17,
    dtNone = 18,
};

// What a device's link is busy with.
enum TCoreState : int32_t {
    dsIdle = 0,
    dsBackup = 1,
    dsRestore = 2,
    dsCalibration = 3,
    dsUpgradePrepare = 4,
    dsUpload = 5,
    dsVerify = 6,
    dsErase = 7,
};

// Where a firmware upload stands, for the device object and the upload
// threads alike; each uses its own subset. 5 is not used.
enum TFirmwareState : int32_t {
    fsIdle = 0,
    fsStarted = 1,
    fsTransmitting = 2,
    fsVerifying = 3,
    fsVerified = 4,
    fsFailed = 6,
};
