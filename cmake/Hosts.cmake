# The addresses that are built into the app.

function(corvane_host variable default description)
    set(${variable} ${default} CACHE STRING "${description}")
    if(NOT "${${variable}}" MATCHES "^[A-Za-z0-9][A-Za-z0-9-]*(\\.[A-Za-z0-9-]+)*(:[1-9][0-9]*)?$")
        message(FATAL_ERROR "${variable} is \"${${variable}}\". Give a host's name alone, such as ${default}, "
            "with no scheme, path or blank.")
    endif()
    # As every address will spell it.
    string(TOLOWER ${${variable}} host)
    set(${variable} ${host} PARENT_SCOPE)
endfunction()

corvane_host(CORVANE_DOCUMENT_HOST documents.corvane.example "The document server")
corvane_host(CORVANE_MAKER_HOST www.corvane.example "The maker's web site")
corvane_host(CORVANE_REGIONAL_HOST security.corvane.example "The regional security site")
corvane_host(CORVANE_CLOUD_HOST cloud.corvane.example "The cloud service's site")
corvane_host(CORVANE_PUBLISHING_HOST publishing.example "The document-publishing service")

set(CORVANE_PUBLICATION_ID 00000000-0000-0000-0000-000000000000 CACHE STRING
    "The identifier of the online analytics table")
if(NOT "${CORVANE_PUBLICATION_ID}" MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "CORVANE_PUBLICATION_ID is \"${CORVANE_PUBLICATION_ID}\". Give the identifier alone, "
        "with no scheme, path or blank.")
endif()
