/*
 * Reads the drawing while constructing, and destroys the database here, where ZyDbDatabase is a
 * complete type, as unique_ptr needs.
 */
#include "HoskDrawing.h"

#include "HoskError.h"

#include "HoskUtf.h"
#include "ZyDbDatabase.h"

HoskDrawing::HoskDrawing(const std::filesystem::path& file)
    : m_file(file), m_database(std::make_unique<ZyDbDatabase>(false))
{
    if (m_database->readPmfFile(file) != Hosk::eOk)
        throw HoskError::withMessage(file, Hosk::toUtf8(m_database->lastFileError()));
}

HoskDrawing::~HoskDrawing() = default;
