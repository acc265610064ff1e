#pragma once

// The program's string table: fixed texts looked up by their numeric ID (application title,
// status-bar texts and command prompts, messages, captions and result placeholders).

struct SStringResource {
    unsigned id;
    const char* text;
};

// The text of a string resource, or null when the table has no entry with that ID.
const char* FindStringResource(unsigned id);
